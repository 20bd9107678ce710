/*
 * Maps buttons and axes to their names by array index, and back by a linear search that ignores
 * case and yields nullopt for an unknown name.
 */
#include "platform/input/InputNames.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {
namespace {

// Order must follow the Button enumerators, since the index is the value.
constexpr std::array<std::string_view, kButtonCount> kButtonNames = {
    "Fire1", "Fire2", "back", "menu", "Fire3", "Fire4", "up", "down", "left", "right", "next", "fullscreen"};
constexpr std::array<std::string_view, 2> kAxisNames = {"Horizontal", "Vertical"};

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    // Taking unsigned char matters: std::tolower() is undefined for negative values other than
    // EOF. Strings of different length compare unequal, so "Fire" does not match "Fire1".
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

template <typename Enum, std::size_t N>
std::optional<Enum> lookUp(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (sameIgnoringCase(names[i], name)) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

} // namespace

std::string_view buttonName(Button button) { return kButtonNames[static_cast<std::size_t>(button)]; }

std::optional<Button> buttonFromName(std::string_view name) { return lookUp<Button>(kButtonNames, name); }

std::string_view axisName(InputAxis axis) { return kAxisNames[static_cast<std::size_t>(axis)]; }

std::optional<InputAxis> axisFromName(std::string_view name) { return lookUp<InputAxis>(kAxisNames, name); }

} // namespace platform
