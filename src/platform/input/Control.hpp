#pragma once
// Physical controls: a keyboard key (by SDL scancode, so that WASD keep their
// places on every layout) or a gamepad button (by SDL's game-controller
// button). What each control drives is the Bindings table's business.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class ControlDevice { Key, Pad };

struct Control {
    ControlDevice device = ControlDevice::Key;
    int code = 0; // SDL_Scancode for a key, SDL_GameControllerButton for a pad button
    friend auto operator<=>(const Control&, const Control&) = default;
};

// A gamepad's analog axes that the game reads; values -1..1, y positive down as SDL reports.
enum class PadAxis { LeftX, LeftY };

// Stable names, used in recordings and in the saved bindings: a key by its SDL
// scancode name ("Space", "Return", "Left Ctrl"), a pad button as "pad:" and
// SDL's game-controller name ("pad:a", "pad:dpup"). Unnamed keys have no name ("").
std::string controlName(Control control);
std::optional<Control> controlFromName(std::string_view name);

// A key by its SDL name ("Space", "Escape", "Up"; SDL ignores case) and a pad
// button by SDL's game-controller name ("a", "start", "dpdown"). nullopt when unknown.
std::optional<Control> keyFromName(std::string_view sdlName);
std::optional<Control> padButtonFromName(std::string_view sdlName);

// The short label a prompt shows: "Esc", "Space", "Enter", "A", "B", "Start", "D-pad up".
std::string controlLabel(Control control);

std::string_view padAxisName(PadAxis axis);
std::optional<PadAxis> padAxisFromName(std::string_view name);

} // namespace platform
