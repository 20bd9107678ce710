/*
 * Runs std::from_chars and keeps the value only if the whole text was consumed, so "12a" gives
 * nullopt.
 */
#include "core/NumberText.hpp"

#include <charconv>

namespace number_text {

std::optional<int> parseInt(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

} // namespace number_text
