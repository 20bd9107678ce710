/*
 * Judges option values as typed text and answers with an empty string or the problem in words. The
 * number checks parse with from_chars and insist that it uses up the whole text, so "10s" fails.
 * The path checks look at the text and, for an existing file, at the disk.
 */
#include "platform/app/OptionChecks.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>

namespace platform {

namespace {
// Shows a text as the person typed it, quoted, so that an empty or spaced value is visible.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }
} // namespace

std::string checkSeconds(const std::string& text)
{
    const std::string wanted =
        "give seconds above 0 and at most " + std::to_string(static_cast<int>(maxHeadlessSeconds)) + " (a day), such as 10 or 2.5";
    double value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // Tested before the other errors, since a value such as 1e999 is a number, only too large, and
    // gets the range message.
    if (error == std::errc::result_out_of_range) return quoted(text) + " is out of range; " + wanted;
    // from_chars also reads nan and inf: nan is turned away here as no number, inf below as out of
    // range.
    if (text.empty() || error != std::errc() || at != end || std::isnan(value)) return quoted(text) + " is not a number; " + wanted;
    if (!std::isfinite(value) || value <= 0 || value > maxHeadlessSeconds) return quoted(text) + " is out of range; " + wanted;
    return "";
}

std::string checkSeed(const std::string& text)
{
    const std::string wanted = "give a whole number from 0 to 18446744073709551615 (2^64 - 1)";
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no sign and no hex for base 10, and reports overflow.
    auto [at, error] = std::from_chars(text.data(), end, value);
    // -5 does not parse as unsigned but is meant as a number, so it gets the range message; a lone
    // "-" does not.
    if (error == std::errc::result_out_of_range || (text.starts_with('-') && text.size() > 1)) {
        return quoted(text) + " is out of range; " + wanted;
    }
    if (text.empty() || error != std::errc() || at != end) return quoted(text) + " is not a whole number; " + wanted;
    return "";
}

std::string checkPathGiven(const std::string& text)
{
    return text.empty() ? "the name is empty; give a file or folder name" : "";
}

std::string checkExistingFile(const std::string& text)
{
    if (text.empty()) return checkPathGiven(text);
    // With an error code, a path that cannot be examined gives false instead of throwing, and is
    // reported as missing.
    std::error_code error;
    if (std::filesystem::is_directory(text, error)) return quoted(text) + " is a folder; give a file";
    if (!std::filesystem::is_regular_file(text, error)) return "there is no file " + quoted(text);
    return "";
}

} // namespace platform
