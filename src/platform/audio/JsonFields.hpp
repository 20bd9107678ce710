#pragma once
// Typed, checked reading of one JSON object of sound or music data. Every failure throws
// AudioDataError prefixed with `where` (file and place, e.g. `effects.json: sound "blip",
// parts[0]`), so the person who wrote the data sees which field to fix and why.

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The accepted values of a number; a bound marked open excludes the bound itself.
struct NumberRange {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool minOpen = false;
    bool maxOpen = false;
};

class JsonFields {
public:
    // `value` must be an object whose keys are all in `allowed`; an unknown key is an error
    // because it is almost always a misspelt field that would otherwise be ignored silently.
    JsonFields(const nlohmann::json& value, std::string where, const std::vector<std::string_view>& allowed);

    const std::string& where() const { return where_; }
    bool has(std::string_view key) const;
    const nlohmann::json& at(std::string_view key) const; // required, any type

    double number(std::string_view key, NumberRange range) const; // required
    double number(std::string_view key, NumberRange range, double fallback) const;
    int integer(std::string_view key, NumberRange range, int fallback) const;
    std::string text(std::string_view key) const; // required
    bool flag(std::string_view key, bool fallback) const;
    std::vector<double> numbers(std::string_view key) const; // required, non-empty array

    [[noreturn]] void fail(std::string_view message) const;

    // Parses a whole file's text; malformed JSON names the file, line and column.
    static nlohmann::json parse(std::string_view text, const std::string& fileName);
    // Reads and parses a file; a missing or unreadable file is an AudioDataError too.
    static nlohmann::json load(const std::string& path);

    // "a number", "a string", ... for messages.
    static std::string typeName(const nlohmann::json& value);

private:
    double checkedNumber(std::string_view key, const nlohmann::json& value, NumberRange range) const;

    const nlohmann::json& object_;
    std::string where_;
};

} // namespace platform
