#include "platform/input/Control.hpp"

#include <array>

namespace platform {
namespace {

struct ControlInfo {
    Control control;
    std::string_view name;
    std::optional<Button> button;
    std::optional<AxisBinding> axis;
};

constexpr AxisBinding kLeft{InputAxis::Horizontal, -1}, kRight{InputAxis::Horizontal, 1};
constexpr AxisBinding kUp{InputAxis::Vertical, 1}, kDown{InputAxis::Vertical, -1};

// Fire1's pointer half (mouse and touches) comes from touches, not from this table.
constexpr std::array kControls = {
    ControlInfo{Control::Space, "space", Button::Fire1, {}},
    ControlInfo{Control::Return, "return", Button::Fire2, {}},
    ControlInfo{Control::KeypadEnter, "keypad_enter", Button::Fire2, {}},
    ControlInfo{Control::Escape, "escape", Button::Back, {}},
    ControlInfo{Control::LeftCtrl, "left_ctrl", Button::Fire3, {}},
    ControlInfo{Control::LeftAlt, "left_alt", Button::Fire4, {}},
    ControlInfo{Control::Z, "z", Button::Fire3, {}},
    ControlInfo{Control::X, "x", Button::Fire4, {}},
    ControlInfo{Control::Left, "left", {}, kLeft},
    ControlInfo{Control::Right, "right", {}, kRight},
    ControlInfo{Control::Up, "up", {}, kUp},
    ControlInfo{Control::Down, "down", {}, kDown},
    ControlInfo{Control::A, "a", {}, kLeft},
    ControlInfo{Control::D, "d", {}, kRight},
    ControlInfo{Control::W, "w", {}, kUp},
    ControlInfo{Control::S, "s", {}, kDown},
    ControlInfo{Control::PadSouth, "pad_south", Button::Fire2, {}},
    ControlInfo{Control::PadEast, "pad_east", Button::Back, {}},
    ControlInfo{Control::PadWest, "pad_west", Button::Fire3, {}},
    ControlInfo{Control::PadNorth, "pad_north", Button::Fire4, {}},
    ControlInfo{Control::PadBack, "pad_back", Button::Back, {}},
    ControlInfo{Control::PadStart, "pad_start", Button::Menu, {}},
    ControlInfo{Control::PadDpadLeft, "pad_dpad_left", {}, kLeft},
    ControlInfo{Control::PadDpadRight, "pad_dpad_right", {}, kRight},
    ControlInfo{Control::PadDpadUp, "pad_dpad_up", {}, kUp},
    ControlInfo{Control::PadDpadDown, "pad_dpad_down", {}, kDown},
};

const ControlInfo& info(Control control)
{
    return kControls[static_cast<std::size_t>(control)];
}

constexpr bool tableInEnumOrder()
{
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        if (static_cast<std::size_t>(kControls[i].control) != i) return false;
    }
    return true;
}
static_assert(tableInEnumOrder(), "kControls must list every Control in enum order");

constexpr std::array<std::string_view, 2> kPadAxisNames = {"left_x", "left_y"};

} // namespace

std::string_view controlName(Control control) { return info(control).name; }

std::optional<Control> controlFromName(std::string_view name)
{
    for (const ControlInfo& c : kControls) {
        if (c.name == name) return c.control;
    }
    return std::nullopt;
}

std::string_view padAxisName(PadAxis axis) { return kPadAxisNames[static_cast<std::size_t>(axis)]; }

std::optional<PadAxis> padAxisFromName(std::string_view name)
{
    for (std::size_t i = 0; i < kPadAxisNames.size(); ++i) {
        if (kPadAxisNames[i] == name) return static_cast<PadAxis>(i);
    }
    return std::nullopt;
}

std::optional<Button> buttonOf(Control control) { return info(control).button; }

std::optional<AxisBinding> axisOf(Control control) { return info(control).axis; }

} // namespace platform
