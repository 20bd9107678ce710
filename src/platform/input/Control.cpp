/*
 * Turns physical controls into text and back. The stable name, built from SDL's own names, can be
 * read back into the same control; the short label is for display only. A prefix on pad names
 * tells the two devices apart when a name is read. The axis names come from a small table used in
 * both directions.
 */
#include "platform/input/Control.hpp"

#include <SDL.h>

#include <array>

namespace platform {
namespace {

// Part of the saved form: controlName() writes it, controlFromName() tests for it and
// controlLabel() strips it by length. With a different prefix, pad names saved earlier would be
// looked up as keys.
constexpr std::string_view kPadPrefix = "pad:";
// Kept in the order of PadAxis, because the position is the enum value in both directions.
constexpr std::array<std::string_view, 2> kPadAxisNames = {"left_x", "left_y"};

struct PadLabel {
    SDL_GameControllerButton button;
    const char* label;
};
// Labels as printed on the common pads: the face buttons by their south/east/west/north letters.
constexpr PadLabel kPadLabels[] = {
    {SDL_CONTROLLER_BUTTON_A, "A"},          {SDL_CONTROLLER_BUTTON_B, "B"},
    {SDL_CONTROLLER_BUTTON_X, "X"},          {SDL_CONTROLLER_BUTTON_Y, "Y"},
    {SDL_CONTROLLER_BUTTON_BACK, "Back"},    {SDL_CONTROLLER_BUTTON_START, "Start"},
    {SDL_CONTROLLER_BUTTON_GUIDE, "Guide"},  {SDL_CONTROLLER_BUTTON_LEFTSTICK, "L3"},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "R3"}, {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "LB"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "RB"}, {SDL_CONTROLLER_BUTTON_DPAD_UP, "D-pad up"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "D-pad down"}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "D-pad left"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "D-pad right"},
};

// Left and right modifiers share a label, so a label cannot be turned back into a key.
struct KeyLabel {
    SDL_Scancode code;
    const char* label;
};
// SDL's own names where they are long for a prompt.
constexpr KeyLabel kKeyLabels[] = {
    {SDL_SCANCODE_ESCAPE, "Esc"},   {SDL_SCANCODE_RETURN, "Enter"}, {SDL_SCANCODE_KP_ENTER, "Num Enter"},
    {SDL_SCANCODE_LCTRL, "Ctrl"},   {SDL_SCANCODE_RCTRL, "Ctrl"},   {SDL_SCANCODE_LALT, "Alt"},
    {SDL_SCANCODE_RALT, "Alt"},     {SDL_SCANCODE_LSHIFT, "Shift"}, {SDL_SCANCODE_RSHIFT, "Shift"},
};

} // namespace

std::string controlName(Control control)
{
    if (control.device == ControlDevice::Pad) {
        const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(control.code));
        // SDL gives a null pointer for a button it has no name for, and a std::string must not be
        // built from that.
        return name ? std::string(kPadPrefix) + name : std::string();
    }
    const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(control.code));
    return name ? std::string(name) : std::string();
}

std::optional<Control> controlFromName(std::string_view name)
{
    // The prefix is tested first: "pad:a" goes on as "a" to the pad lookup, while a bare "A" is
    // the keyboard key.
    if (name.starts_with(kPadPrefix)) return padButtonFromName(name.substr(kPadPrefix.size()));
    return keyFromName(name);
}

std::optional<Control> keyFromName(std::string_view sdlName)
{
    if (sdlName.empty()) return std::nullopt;
    // SDL expects a terminated C string, which a string_view does not promise, hence the copy.
    SDL_Scancode code = SDL_GetScancodeFromName(std::string(sdlName).c_str());
    if (code == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return Control{ControlDevice::Key, static_cast<int>(code)};
}

std::optional<Control> padButtonFromName(std::string_view sdlName)
{
    if (sdlName.empty()) return std::nullopt;
    SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(std::string(sdlName).c_str());
    // SDL reports an unknown name with this value; it must not get into a Control as a code.
    if (button == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
    return Control{ControlDevice::Pad, static_cast<int>(button)};
}

std::string controlLabel(Control control)
{
    if (control.device == ControlDevice::Pad) {
        for (const PadLabel& p : kPadLabels) {
            if (p.button == control.code) return p.label;
        }
        return controlName(control).substr(kPadPrefix.size());
    }
    // The table wins over SDL's name: Return shows as "Enter", while Space, which has no entry,
    // falls through to its stable name.
    for (const KeyLabel& k : kKeyLabels) {
        if (k.code == control.code) return k.label;
    }
    return controlName(control);
}

std::string_view padAxisName(PadAxis axis) { return kPadAxisNames[static_cast<std::size_t>(axis)]; }

std::optional<PadAxis> padAxisFromName(std::string_view name)
{
    for (std::size_t i = 0; i < kPadAxisNames.size(); ++i) {
        // The match is exact, including case.
        if (kPadAxisNames[i] == name) return static_cast<PadAxis>(i);
    }
    return std::nullopt;
}

} // namespace platform
