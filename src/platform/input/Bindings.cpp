/*
 * Holds, for each game button, one list of keys and one of pad buttons, filled at construction
 * from a default table. Lookups run both ways, from button to controls and from control to
 * buttons. A rebind is worked out on a copy and stored only if confirm and back still have a
 * control. Saved lists pass through the control names, and a list is replaced only after all of
 * its text has been accepted.
 */
#include "platform/input/Bindings.hpp"

#include <SDL.h>

#include <algorithm>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// Enum values index the table directly, so Button must count from 0 without gaps up to
// kButtonCount, and ControlDevice must stay below 2.
std::size_t index(Button b) { return static_cast<std::size_t>(b); }
std::size_t index(ControlDevice d) { return static_cast<std::size_t>(d); }

Control key(SDL_Scancode code) { return {ControlDevice::Key, static_cast<int>(code)}; }
Control pad(SDL_GameControllerButton button) { return {ControlDevice::Pad, static_cast<int>(button)}; }

struct Default {
    Button button;
    std::vector<Control> keys;
    std::vector<Control> pads;
};

// Fire1's pointer half (mouse and touches) comes from touches, not from this table.
const std::vector<Default>& defaults()
{
    // Rows are matched by their button, so their order is free, and a button without a row would
    // start with empty lists. Pad A can serve both Fire1 and Fire2 because the first is read in
    // play and the second in menus.
    static const std::vector<Default> table = {
        {Button::Fire1, {key(SDL_SCANCODE_SPACE)}, {pad(SDL_CONTROLLER_BUTTON_A)}},
        {Button::Fire2, {key(SDL_SCANCODE_RETURN), key(SDL_SCANCODE_KP_ENTER)}, {pad(SDL_CONTROLLER_BUTTON_A)}},
        {Button::Back, {key(SDL_SCANCODE_ESCAPE)}, {pad(SDL_CONTROLLER_BUTTON_B), pad(SDL_CONTROLLER_BUTTON_BACK)}},
        {Button::Menu, {key(SDL_SCANCODE_P)}, {pad(SDL_CONTROLLER_BUTTON_START)}},
        {Button::Fire3, {key(SDL_SCANCODE_LCTRL), key(SDL_SCANCODE_Z)}, {pad(SDL_CONTROLLER_BUTTON_X)}},
        {Button::Fire4, {key(SDL_SCANCODE_LALT), key(SDL_SCANCODE_X)}, {pad(SDL_CONTROLLER_BUTTON_Y)}},
        {Button::Up, {key(SDL_SCANCODE_UP), key(SDL_SCANCODE_W)}, {pad(SDL_CONTROLLER_BUTTON_DPAD_UP)}},
        {Button::Down, {key(SDL_SCANCODE_DOWN), key(SDL_SCANCODE_S)}, {pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN)}},
        {Button::Left, {key(SDL_SCANCODE_LEFT), key(SDL_SCANCODE_A)}, {pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT)}},
        {Button::Right, {key(SDL_SCANCODE_RIGHT), key(SDL_SCANCODE_D)}, {pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)}},
        {Button::Next, {key(SDL_SCANCODE_TAB)}, {}},
        {Button::Fullscreen, {key(SDL_SCANCODE_F11)}, {}},
    };
    return table;
}

// When a button is read, which decides whether two buttons may share a control. Extra buttons
// conflict with nothing.
enum class Context { Play, Menu, Everywhere, Extra };

Context contextOf(Button b)
{
    switch (b) {
    case Button::Fire1: return Context::Play;
    case Button::Fire2:
    case Button::Back:
    case Button::Up:
    case Button::Down:
    case Button::Left:
    case Button::Right:
    case Button::Next: return Context::Menu;
    case Button::Menu:
    case Button::Fullscreen: return Context::Everywhere;
    case Button::Fire3:
    case Button::Fire4: return Context::Extra;
    }
    // Reached only by a value outside the cases above; it gets the context that conflicts with all
    // but Extra.
    return Context::Everywhere;
}

} // namespace

Bindings::Bindings()
{
    for (const Default& d : defaults()) {
        list(d.button, ControlDevice::Key) = d.keys;
        list(d.button, ControlDevice::Pad) = d.pads;
    }
}

// This is the list for a menu; rebind() does not consult it. A button left out can still lose a
// control to a rebind: giving Tab to Up takes it from Next, as both are menu buttons.
const std::vector<Button>& Bindings::rebindable()
{
    static const std::vector<Button> buttons = {Button::Fire1, Button::Fire2, Button::Back, Button::Menu,
                                                Button::Up,    Button::Down,  Button::Left, Button::Right,
                                                Button::Fullscreen};
    return buttons;
}

bool Bindings::mustStayBound(Button button) { return button == Button::Fire2 || button == Button::Back; }

bool Bindings::overlaps(Button a, Button b)
{
    // Fire1 and Fire2 do not overlap, being Play and Menu, while Fire1 and Menu do, since Menu is
    // live everywhere.
    Context x = contextOf(a), y = contextOf(b);
    if (x == Context::Extra || y == Context::Extra) return false;
    return x == y || x == Context::Everywhere || y == Context::Everywhere;
}

std::vector<Control>& Bindings::list(Button button, ControlDevice device)
{
    return table_[index(button)][index(device)];
}

const std::vector<Control>& Bindings::controls(Button button, ControlDevice device) const
{
    return table_[index(button)][index(device)];
}

std::vector<Button> Bindings::buttonsOf(Control control) const
{
    std::vector<Button> out;
    // Walks the table in enum order, so the result has that order; it is empty for an unbound
    // control.
    for (std::size_t b = 0; b < kButtonCount; ++b) {
        if (std::ranges::find(table_[b][index(control.device)], control) != table_[b][index(control.device)].end()) out.push_back(static_cast<Button>(b));
    }
    return out;
}

std::optional<Bindings::Refusal> Bindings::rebind(Button button, Control control)
{
    // All changes go to this copy, so a refusal can return at any point with the current table
    // untouched.
    Bindings next = *this;
    next.list(button, control.device) = {control};
    for (std::size_t b = 0; b < kButtonCount; ++b) {
        Button other = static_cast<Button>(b);
        // Only lists of the control's own device can hold it, so the other device's lists are left
        // alone.
        if (other != button && overlaps(button, other)) std::erase(next.list(other, control.device), control);
    }
    for (std::size_t b = 0; b < kButtonCount; ++b) {
        Button must = static_cast<Button>(b);
        // Checked after the removals, since those are what can empty a list. With the defaults,
        // giving Escape to Menu takes the only key of Back and is refused, while giving it pad B
        // passes, because Back keeps a second pad button.
        if (mustStayBound(must) && next.controls(must, control.device).empty()) return Refusal{must};
    }
    *this = std::move(next);
    return std::nullopt;
}

std::string Bindings::text(Button button, ControlDevice device) const
{
    nlohmann::json names = nlohmann::json::array();
    for (Control c : controls(button, device)) names.push_back(controlName(c));
    return names.dump();
}

bool Bindings::setFromText(Button button, ControlDevice device, std::string_view text)
{
    nlohmann::json names = nlohmann::json::parse(text, nullptr, false);
    // Parsing is told not to throw; malformed text yields a discarded value, which is not an array
    // and so ends here.
    if (!names.is_array()) return false;
    std::vector<Control> read;
    for (const nlohmann::json& name : names) {
        if (!name.is_string()) return false;
        auto control = controlFromName(name.get<std::string>());
        if (!control || control->device != device) return false;
        // Repeated names are dropped and the first position is kept.
        if (std::ranges::find(read, *control) == read.end()) read.push_back(*control);
    }
    if (read.empty() && mustStayBound(button)) return false;
    // Sets this one list and does not take its controls from other buttons, so lists can be
    // restored in any order.
    list(button, device) = std::move(read);
    return true;
}

} // namespace platform
