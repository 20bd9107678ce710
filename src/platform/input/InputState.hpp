#pragma once
// What is held right now: controls, gamepad axes, scripted buttons, contacts
// and the pointer. Input owns one and feeds it events during a sample; it is a
// plain value so that an event can be tried on a copy first.

#include "platform/input/Bindings.hpp"
#include "platform/input/InputEvent.hpp"
#include "platform/input/Touch.hpp"

#include <bitset>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace platform {

class InputState {
public:
    // Radial dead zone of a stick, as a fraction of full deflection; the rest is rescaled to 0..1.
    static constexpr float kStickDeadZone = 0.2f;

    // Starts a sample: forgets contacts that ended in the previous one and
    // remembers positions, so that deltas and phases cover one sample.
    void beginSample();

    // The table that turns held controls into buttons; must outlive the state.
    // Without one, controls press nothing.
    void setBindings(const Bindings* bindings) { bindings_ = bindings; }

    // Applies one event. Returns false, changing nothing, when the event would
    // change a contact a second time in this sample (it began and would end,
    // or ended and would begin again); it has to wait for the next sample.
    // App events change nothing here and are accepted.
    bool apply(const InputEvent& event);

    std::bitset<kButtonCount> buttons() const;
    // Buttons held by keys and gamepads alone, without contacts or scripted presses.
    std::bitset<kButtonCount> controlButtons() const;
    float axis(InputAxis axis) const; // -1..1; Vertical is positive up
    bool held(Control control) const; // on any device
    // The left sticks of all pads together, past the dead zone; y positive up.
    Vec2 stick() const;
    std::vector<Touch> touches() const;
    Vec2 pointer() const { return pointer_; }

private:
    struct Finger {
        std::int64_t id = 0;
        Vec2 position, samplePosition;
        bool began = false, ended = false, canceled = false;
    };

    bool applyTouch(const TouchChange& change);
    Finger* findFinger(std::int64_t id);

    const Bindings* bindings_ = nullptr;
    std::set<std::pair<Control, int>> controls_;
    std::map<std::pair<PadAxis, int>, float> padAxes_;
    std::bitset<kButtonCount> injected_;
    std::vector<Finger> fingers_; // in the order they began
    Vec2 pointer_;
};

} // namespace platform
