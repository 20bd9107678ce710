#pragma once
// The game-facing names of buttons and axes. Lookups ignore ASCII case, so the
// script's `key fire2` and the game's "Fire2" name the same button.

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

// Fire1 is the tap, Fire2 confirm, back and menu (pause) as on a phone; up to
// right are the menu moves, next moves the menu focus on (Tab), fullscreen
// switches the window.
enum class Button { Fire1, Fire2, Back, Menu, Fire3, Fire4, Up, Down, Left, Right, Next, Fullscreen };
inline constexpr std::size_t kButtonCount = 12;

enum class InputAxis { Horizontal, Vertical };

// "Fire1", "Fire2", "back", "menu", "Fire3", "Fire4", "up", "down", "left",
// "right", "next", "fullscreen".
std::string_view buttonName(Button button);
std::optional<Button> buttonFromName(std::string_view name);

// "Horizontal", "Vertical".
std::string_view axisName(InputAxis axis);
std::optional<InputAxis> axisFromName(std::string_view name);

} // namespace platform
