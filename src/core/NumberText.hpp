#pragma once
// Whole numbers read back from texts the game shows (a price label, a
// counter): the whole text must be a decimal integer, else nothing.

#include <optional>
#include <string_view>

namespace number_text {

// The integer the text spells, or nullopt for an empty text, other
// characters, or a value out of the int range. Never throws.
std::optional<int> parseInt(std::string_view text);

} // namespace number_text
