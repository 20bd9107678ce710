#pragma once
// The game-facing names of buttons and axes. Lookups ignore ASCII case, so the
// script's `key fire2` and the game's "Fire2" name the same button.

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform {

enum class Button { Fire1, Fire2, Back, Menu, Fire3, Fire4 };
inline constexpr std::size_t kButtonCount = 6;

enum class InputAxis { Horizontal, Vertical };

// "Fire1", "Fire2", "back", "menu", "Fire3", "Fire4".
std::string_view buttonName(Button button);
std::optional<Button> buttonFromName(std::string_view name);

// "Horizontal", "Vertical".
std::string_view axisName(InputAxis axis);
std::optional<InputAxis> axisFromName(std::string_view name);

} // namespace platform
