#pragma once
// Which keys and gamepad buttons press which game button: the rebindable
// table. Every button has a list of keys and a list of pad buttons; one
// control may press several buttons (pad A is both the tap and confirm).
//
// Rebinding gives an action one control of that device in place of its old
// ones. The control is taken away from every other action that can be live at
// the same moment (see overlaps()): the tap is read only in play and the menu
// actions only in menus, so pad A may stay both, while pause and fullscreen
// are live everywhere. A rebind that would leave confirm (Fire2) or back with
// no control of that device is refused and changes nothing.

#include "platform/input/Control.hpp"
#include "platform/input/InputNames.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Bindings {
public:
    // The game's defaults; see Bindings.cpp for the table.
    Bindings();

    // Buttons that a player may rebind, in the order a menu lists them.
    static const std::vector<Button>& rebindable();
    // Confirm and back: never left without a control of either device.
    static bool mustStayBound(Button button);

    const std::vector<Control>& controls(Button button, ControlDevice device) const;
    // Every button the control presses.
    std::vector<Button> buttonsOf(Control control) const;

    // Why a change was refused: the action it would leave without a control.
    struct Refusal {
        Button unbound;
    };
    // Makes `control` the only control of its device for `button`. nullopt when done.
    std::optional<Refusal> rebind(Button button, Control control);
    void resetToDefaults() { *this = Bindings(); }

    // The saved form of one list: a JSON array of control names (key names may hold commas).
    std::string text(Button button, ControlDevice device) const;
    // Reads a saved list. False, changing nothing, when a name is unknown, a
    // control is of the other device, or the list would leave confirm or back unbound.
    bool setFromText(Button button, ControlDevice device, std::string_view text);

    friend bool operator==(const Bindings&, const Bindings&) = default;

private:
    static bool overlaps(Button a, Button b);
    std::vector<Control>& list(Button button, ControlDevice device);

    std::array<std::array<std::vector<Control>, 2>, kButtonCount> table_;
};

} // namespace platform
