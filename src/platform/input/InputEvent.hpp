#pragma once
// One raw input in the engine's own terms, after SDL translation and before it
// is applied by a sample. These are what recordings hold, so every field is a
// plain value: positions are already logical, devices are SDL instance ids.

#include "platform/input/Control.hpp"
#include "platform/input/InputNames.hpp"
#include "platform/math/Vec.hpp"

#include <cstdint>
#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace platform {

enum class TouchAction { Down, Move, Up, Cancel };
enum class AppEvent { Focus, Blur, Pause, Resume, Quit };

struct ControlChange {
    Control control;
    int device = 0; // 0 for the keyboard, the instance id for a gamepad
    bool down = false;
    friend bool operator==(const ControlChange&, const ControlChange&) = default;
};

struct PadAxisChange {
    PadAxis axis;
    int device = 0;
    float value = 0; // -1..1
    friend bool operator==(const PadAxisChange&, const PadAxisChange&) = default;
};

// A gamepad went away: everything it held is released.
struct PadRemoved {
    int device = 0;
    friend bool operator==(const PadRemoved&, const PadRemoved&) = default;
};

// A scripted press of a named button, independent of any device.
struct ButtonInjection {
    Button button;
    bool down = false;
    friend bool operator==(const ButtonInjection&, const ButtonInjection&) = default;
};

struct TouchChange {
    TouchAction action;
    std::int64_t finger = 0;
    Vec2 position;
    friend bool operator==(const TouchChange&, const TouchChange&) = default;
};

struct PointerMove {
    Vec2 position;
    friend bool operator==(const PointerMove&, const PointerMove&) = default;
};

struct AppChange {
    AppEvent event;
    friend bool operator==(const AppChange&, const AppChange&) = default;
};

using InputEvent =
    std::variant<ControlChange, PadAxisChange, PadRemoved, ButtonInjection, TouchChange, PointerMove, AppChange>;

// JSON object for one event, without the frame ({"type": "control", ...}).
nlohmann::json toJson(const InputEvent& event);

// Throws std::invalid_argument with a message naming the bad field.
InputEvent inputEventFromJson(const nlohmann::json& json);

} // namespace platform
