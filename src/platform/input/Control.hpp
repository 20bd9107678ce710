#pragma once
// Physical controls (keys and gamepad buttons) and what each one drives.
// The binding table lives in Control.cpp and is the single place to change
// which key presses which button.

#include "platform/input/InputNames.hpp"

#include <optional>
#include <string_view>

namespace platform {

enum class Control {
    Space, Return, KeypadEnter, Escape, LeftCtrl, LeftAlt, Z, X,
    Left, Right, Up, Down, A, D, W, S,
    PadSouth, PadEast, PadWest, PadNorth, PadBack, PadStart,
    PadDpadLeft, PadDpadRight, PadDpadUp, PadDpadDown,
};

// A gamepad's analog axes that the game reads; values -1..1, y positive down as SDL reports.
enum class PadAxis { LeftX, LeftY };

// A control's digital contribution to an axis: -1 or +1.
struct AxisBinding {
    InputAxis axis;
    float sign;
};

// Stable lower-case names used in recordings ("space", "pad_south", ...).
std::string_view controlName(Control control);
std::optional<Control> controlFromName(std::string_view name);
std::string_view padAxisName(PadAxis axis);
std::optional<PadAxis> padAxisFromName(std::string_view name);

std::optional<Button> buttonOf(Control control);
std::optional<AxisBinding> axisOf(Control control);

} // namespace platform
