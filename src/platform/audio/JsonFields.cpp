/*
 * Reads fields out of a JSON object with strict checks, so that bad data ends in an AudioDataError
 * that says where it is. load() reads a file and passes its text to parse(); a JsonFields is then
 * built over one object and rejects unknown keys at once. The typed getters find values through
 * at(), check the type and, for number() and integer(), the range, and report through fail(),
 * which puts where_ in front of the message. Getters with a fallback use it only when the key is
 * absent.
 */
#include "platform/audio/JsonFields.hpp"

#include "platform/audio/AudioDataError.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

std::string formatNumber(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// An infinite bound means no limit on that side and is left out: an open min of 0 with an infinite
// max reads "greater than 0".
std::string describeRange(NumberRange r)
{
    bool lower = std::isfinite(r.min), upper = std::isfinite(r.max);
    std::string low = (r.minOpen ? "greater than " : "at least ") + formatNumber(r.min);
    std::string high = (r.maxOpen ? "less than " : "at most ") + formatNumber(r.max);
    if (lower && upper) return low + " and " + high;
    return lower ? low : high;
}

} // namespace

JsonFields::JsonFields(const nlohmann::json& value, std::string where,
                       const std::vector<std::string_view>& allowed)
    : object_(value), where_(std::move(where))
{
    // Must come before the loop: items() also walks arrays, giving indices as keys, and the error
    // would then be about an unknown field "0".
    if (!value.is_object()) fail("expected an object, got " + typeName(value));
    for (const auto& [key, ignored] : value.items()) {
        // A misspelt optional field would otherwise silently take its fallback. With attack and
        // decay allowed, "atack" is reported with "known fields: attack, decay".
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            std::string known;
            for (std::string_view name : allowed) known += (known.empty() ? "" : ", ") + std::string(name);
            fail("unknown field \"" + key + "\" (known fields: " + known + ")");
        }
    }
}

bool JsonFields::has(std::string_view key) const
{
    // A key set to null counts as present, so a getter with a fallback then fails on the type
    // instead of using the fallback.
    return object_.contains(key);
}

const nlohmann::json& JsonFields::at(std::string_view key) const
{
    auto it = object_.find(key);
    // fail() throws, so the dereference below never sees end().
    if (it == object_.end()) fail("missing field \"" + std::string(key) + "\"");
    return *it;
}

double JsonFields::checkedNumber(std::string_view key, const nlohmann::json& value, NumberRange range) const
{
    if (!value.is_number()) {
        fail("\"" + std::string(key) + "\" must be a number, got " + typeName(value));
    }
    double v = value.get<double>();
    // An open bound excludes the bound itself: with an open min of 0 and a closed max of 1, 0 is
    // rejected and 1 accepted.
    bool below = range.minOpen ? v <= range.min : v < range.min;
    bool above = range.maxOpen ? v >= range.max : v > range.max;
    if (below || above) {
        fail("\"" + std::string(key) + "\" must be " + describeRange(range) + ", got " + formatNumber(v));
    }
    return v;
}

double JsonFields::number(std::string_view key, NumberRange range) const
{
    return checkedNumber(key, at(key), range);
}

double JsonFields::number(std::string_view key, NumberRange range, double fallback) const
{
    return has(key) ? number(key, range) : fallback;
}

int JsonFields::integer(std::string_view key, NumberRange range, int fallback) const
{
    if (!has(key)) return fallback;
    const nlohmann::json& value = at(key);
    // Goes by how the number is written: 3 passes, while 3.0 is held as a float and is rejected.
    // The dump shows the value, since typeName() says only "a number".
    if (!value.is_number_integer()) {
        fail("\"" + std::string(key) + "\" must be a whole number, got " + typeName(value) + " " + value.dump());
    }
    // The range is the only limit applied before the cast, so callers need to give bounds that fit
    // an int.
    return static_cast<int>(checkedNumber(key, value, range));
}

std::string JsonFields::text(std::string_view key) const
{
    const nlohmann::json& value = at(key);
    if (!value.is_string()) fail("\"" + std::string(key) + "\" must be a string, got " + typeName(value));
    return value.get<std::string>();
}

bool JsonFields::flag(std::string_view key, bool fallback) const
{
    if (!has(key)) return fallback;
    const nlohmann::json& value = at(key);
    if (!value.is_boolean()) fail("\"" + std::string(key) + "\" must be true or false, got " + typeName(value));
    return value.get<bool>();
}

std::vector<double> JsonFields::numbers(std::string_view key) const
{
    const nlohmann::json& value = at(key);
    // An empty array is an error too, so callers can rely on at least one element. The range of
    // the values is left to them.
    if (!value.is_array() || value.empty()) {
        fail("\"" + std::string(key) + "\" must be a non-empty array of numbers, got " + typeName(value));
    }
    std::vector<double> out;
    for (const nlohmann::json& item : value) {
        if (!item.is_number()) {
            fail("\"" + std::string(key) + "\" must hold numbers only, found " + typeName(item));
        }
        out.push_back(item.get<double>());
    }
    return out;
}

void JsonFields::fail(std::string_view message) const
{
    throw AudioDataError(where_ + ": " + std::string(message));
}

nlohmann::json JsonFields::parse(std::string_view text, const std::string& fileName)
{
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The library's message already carries the line and column.
        throw AudioDataError(fileName + ": malformed JSON: " + e.what());
    }
}

nlohmann::json JsonFields::load(const std::string& path)
{
    // Binary mode keeps the bytes as they are, so positions in parse errors match the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AudioDataError(path + ": cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}

std::string JsonFields::typeName(const nlohmann::json& value)
{
    switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return "a number";
    default: return "an unsupported value";
    }
}

} // namespace platform
