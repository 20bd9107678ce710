#pragma once
// The engine's input layer: named buttons and axes, touches, the pointer and
// application events, sampled once per frame.
//
// Intake: handleEvent() translates and queues SDL events at any time; the
// inject and script calls queue too. Nothing is visible until sample().
//
// sample(frame) runs in the input phase of every frame (phase 2, after
// physics). It applies the queued events in order, with one rule: within one
// sample a button or a contact changes at most once. The event that would
// change it a second time, and every event after it, waits for the next
// sample. So a press and release that both arrive between two samples read
// getButtonDown in this frame and getButtonUp in the next: a click is never
// lost, and order is kept. "Down" and "Up" are true for exactly one frame.
//
// Buttons (names ignore ASCII case; unknown names read false and log once)
// come from the Bindings table (defaults in Bindings.cpp), plus:
//   Fire1  also the left mouse button and any touch
// Axes, -1..1 (unknown names read 0 and log once):
//   Horizontal  the buttons left -1 and right +1, left stick x
//   Vertical    down -1 and up +1 (positive is up), left stick y
//   Each stick has a radial dead zone of InputState::kStickDeadZone.
// A change of bindings applies from the next sample; controls held across it
// press the buttons of the new table.
//
// Touches: the mouse's left button is the touch with finger id kMouseFinger
// (-1). Positions are logical, through the view mapping the renderer gives.
//
// Application events reach the callbacks inside sample(), in event order:
// onFocus(true/false) for focus gained/lost, onPause(true/false) for
// minimise/restore; each only when the state really changes.
//
// Record and replay: while recording, every event a sample applies is written
// with that sample's frame (format in InputRecorder.hpp). While replaying,
// live and scripted input is dropped, except quit, and the recording's events
// are applied at the first sample whose frame reaches theirs; when it runs
// out, live input resumes.

#include "platform/input/InputEvent.hpp"
#include "platform/input/InputNames.hpp"
#include "platform/input/InputState.hpp"
#include "platform/input/SdlEventTranslator.hpp"
#include "platform/input/Touch.hpp"
#include "platform/math/Vec.hpp"

#include <bitset>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

namespace platform {

class InputRecorder;
class InputReplay;

class Input {
public:
    using ViewMapping = SdlEventTranslator::ViewMapping;

    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // --- intake (any time; visible from the next sample) ---
    void handleEvent(const SDL_Event& event);
    void setViewMapping(ViewMapping windowToLogical) { sdl_.setViewMapping(std::move(windowToLogical)); }
    void setWindowSize(Vec2 windowSize) { sdl_.setWindowSize(windowSize); }

    // Called by the app, run inside sample(). Must not call sample().
    void onFocus(std::function<void(bool focused)> callback) { onFocus_ = std::move(callback); }
    void onPause(std::function<void(bool paused)> callback) { onPause_ = std::move(callback); }

    // --- the frame ---
    void sample(std::int64_t frame);

    bool getButton(std::string_view name) const;
    bool getButtonDown(std::string_view name) const; // went down in this frame
    bool getButtonUp(std::string_view name) const;   // went up in this frame
    float getAxis(std::string_view name) const;
    // The left stick alone (all pads), -1..1 each way, y positive up.
    Vec2 stick() const { return state_.stick(); }
    // The same three questions answered from keys and gamepads alone (no
    // contacts, no scripted presses): the UI layer tells Space from a tap that
    // began over a button with them.
    enum class Edge { Held, Down, Up };
    bool getControlButton(std::string_view name, Edge edge) const;

    // The table of keys and pad buttons; a change applies from the next sample.
    const Bindings& bindings() const { return bindings_; }
    void setBindings(const Bindings& bindings) { bindings_ = bindings; }

    // The first key or pad button that went down in this sample, bound or not
    // (what a rebinding menu waits for).
    std::optional<Control> pressedControl() const { return pressed_; }
    bool held(Control control) const { return state_.held(control); }

    // The kind of device the player used last: keys, a gamepad (buttons or a
    // stick past its dead zone) or the pointer (mouse or touch). Keys at first.
    enum class Device { Keyboard, Gamepad, Pointer };
    Device lastDevice() const { return lastDevice_; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const; // 0 <= index < touchCount()
    Vec2 pointerPosition() const { return state_.pointer(); }

    // True from the sample that applied a quit (window close or app quit).
    bool quitRequested() const { return quit_; }

    // --- scripted input (headless runs, tests) ---
    // The named inputs of a script's `key NAME` besides SDL key names:
    // fire1, fire2, back, menu, fire3, fire4.
    static bool isScriptButtonName(std::string_view name);
    void injectButton(std::string_view name, bool down);
    void injectTouch(TouchAction action, Vec2 logical, std::int64_t finger = kMouseFinger);
    void injectApp(AppEvent event);

    // Two-frame sequences: the press is applied at the next sample, the
    // release at the sample after. A tap presses Fire1 and touches `where`
    // with finger kScriptFinger; a key presses the named button (unknown
    // names log once and do nothing); a click moves the pointer to `where`
    // and presses the left mouse button (finger kMouseFinger) there.
    void scriptTap(Vec2 where);
    void scriptKey(std::string_view name);
    // The same for a keyboard key, pressed through the bindings like a real one.
    void scriptKey(Control key);
    void scriptClick(Vec2 where);

    // --- record and replay; both throw std::runtime_error naming the file (and line) ---
    void startRecording(const std::filesystem::path& file);
    void stopRecording();
    bool recording() const { return recorder_ != nullptr; }
    void startReplay(const std::filesystem::path& file);
    bool replaying() const { return replay_ != nullptr; }

private:
    std::optional<Button> lookUpButton(std::string_view name) const;
    void queue(InputEvent event);
    void schedule(std::vector<InputEvent> press, std::vector<InputEvent> release);
    void applyQueued(std::int64_t frame);
    void deliverApp(AppEvent event);
    void noteDevice(const InputEvent& event);

    SdlEventTranslator sdl_;
    InputState state_;
    std::vector<InputEvent> pending_;
    struct Scheduled {
        int samplesToWait; // 0: joins the queue at the next sample
        InputEvent event;
    };
    std::vector<Scheduled> scheduled_;
    std::bitset<kButtonCount> held_, down_, up_;
    std::bitset<kButtonCount> controlHeld_, controlDown_, controlUp_;
    std::vector<Touch> touches_;
    Bindings bindings_;
    std::optional<Control> pressed_;
    Device lastDevice_ = Device::Keyboard;
    std::unique_ptr<InputRecorder> recorder_;
    std::unique_ptr<InputReplay> replay_;
    std::function<void(bool)> onFocus_, onPause_;
    bool focused_ = true, paused_ = false, quit_ = false;
    mutable std::set<std::string, std::less<>> reportedNames_;
};

} // namespace platform
