#pragma once
// The frame loop's input phase: owns the platform Input and samples it once per
// frame (phase 2). It also answers the game's button questions with the UI in
// mind: the UiSystem, which runs right after it in the same phase, marks the
// contacts whose press began over a UI element, and such a contact is never a
// primary tap (Fire1) nor a world press. Keys and gamepads (Space, Enter) are
// never over the UI.
//
// Register the InputSystem before the UiSystem so that the UI hit-tests the
// contacts of the sample just taken.

#include "platform/input/Input.hpp"
#include "platform/scene/Subsystem.hpp"

#include <bitset>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <string_view>
#include <vector>

namespace platform {

class World;

class InputSystem : public Subsystem {
public:
    explicit InputSystem(World& world) : world_(world) {}

    Input& input() { return input_; }
    const Input& input() const { return input_; }

    void sampleInput() override;
    // Like Input's, except that for Fire1 a contact whose press began over a UI
    // element does not count: a tap on a button is no primary tap, Space still is.
    bool getButton(std::string_view name) const;
    bool getButtonDown(std::string_view name) const;
    bool getButtonUp(std::string_view name) const;
    float getAxis(std::string_view name) const { return input_.getAxis(name); }

    // The game's own quit (a confirmed back key): applied at the next sample
    // like a closed window, so the program ends after that frame, the quit
    // handlers run and the store is written.
    void requestQuit() { input_.injectApp(AppEvent::Quit); }

    // Waiting for the player to press the control a rebinding menu will bind:
    // from the next sample on, every button is claimed (the menu neither moves
    // nor closes) until the first key or pad button goes down, which takeCaptured()
    // then hands over once. A pointer press, or stopCapture(), ends the wait with nothing.
    void startCapture();
    void stopCapture() { capturing_ = false; }
    bool capturing() const { return capturing_; }
    std::optional<Control> takeCaptured() { return std::exchange(captured_, std::nullopt); }

    // The contacts of this frame whose press began off the UI (logical screen
    // pixels, y down): the pointer-pick wiring turns their Began into collider
    // presses and their Ended into releases.
    std::vector<Touch> worldTouches() const;

private:
    // The UI, which runs right after the sample, tells which contacts and
    // presses are its own.
    friend class UiSystem;
    friend class UiFocus;
    // The frame number of the last sample (World::time().frameCount()).
    std::uint64_t sampledFrame() const { return sampledFrame_; }

    // The UI's focus took this frame's press of a button (a confirm that
    // clicked the focused button): the game reads it neither down nor held
    // until the next sample.
    void claim(Button button) { claimed_.set(static_cast<std::size_t>(button)); }

    // The UI marks a contact that began over one of its elements in this sample;
    // the mark lasts until the contact has ended.
    void markOverUi(std::int64_t finger) { overUi_.insert(finger); }
    bool beganOverUi(std::int64_t finger) const { return overUi_.contains(finger); }

    void capture();
    // Whether this edge of Fire1 comes only from contacts that began over the UI.
    bool claimedByUi(std::string_view name, Input::Edge edge) const;

    World& world_;
    Input input_;
    std::uint64_t sampledFrame_ = 0;
    std::set<std::int64_t> overUi_;
    std::bitset<kButtonCount> claimed_;
    bool capturing_ = false;
    std::optional<Control> captured_;
};

} // namespace platform
