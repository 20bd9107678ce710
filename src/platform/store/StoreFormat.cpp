/*
 * Turns the entry map into JSON text and back. encodeStore wraps each value with its type name;
 * decodeStore checks the version and the outer shape first, then each entry against its declared
 * type. Parse errors and failed checks both leave as StoreFormatError, which is what Store::load
 * catches to move the file aside.
 */
#include "platform/store/StoreFormat.hpp"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

using nlohmann::json;

// Written into each file and required on reading, so raising it makes decodeStore refuse files
// that are already saved.
constexpr int FormatVersion = 1;

json encodeFloat(float f)
{
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    // Widening to double is exact, and the JSON writer emits enough digits for that double: 0.1f
    // is written as 0.10000000149011612 and narrows back to the same float.
    return static_cast<double>(f);
}

json encodeValue(const StoreValue& v)
{
    json value;
    if (auto i = std::get_if<int>(&v.value)) value = *i;
    else if (auto f = std::get_if<float>(&v.value)) value = encodeFloat(*f);
    else value = std::get<std::string>(v.value);
    return {{"type", v.typeName()}, {"value", value}};
}

[[noreturn]] void fail(const std::string& key, std::string_view problem)
{
    throw StoreFormatError("entry \"" + key + "\": " + std::string(problem));
}

int decodeInt(const std::string& key, const json& value)
{
    bool inRange = false;
    // Tested first because is_number_integer() is true for unsigned values too, and one beyond the
    // int64 range would turn negative in get<std::int64_t>(). With a 32-bit int, 2147483647 passes
    // and 2147483648 is refused.
    if (value.is_number_unsigned()) {
        inRange = value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    } else if (value.is_number_integer()) {
        auto i = value.get<std::int64_t>();
        inRange = i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
    } else {
        fail(key, "type int but the value is not a whole number");
    }
    if (!inRange) fail(key, "int value out of range");
    return static_cast<int>(value.get<std::int64_t>());
}

float decodeFloat(const std::string& key, const json& value)
{
    // Any other text falls through to the number check and is refused there.
    if (value.is_string()) {
        const auto& s = value.get_ref<const std::string&>();
        if (s == "nan") return std::numeric_limits<float>::quiet_NaN();
        if (s == "inf") return std::numeric_limits<float>::infinity();
        if (s == "-inf") return -std::numeric_limits<float>::infinity();
    }
    // A whole number is accepted, so a hand-written 2 reads as 2.0f.
    if (!value.is_number()) fail(key, "type float but the value is not a number");
    double d = value.get<double>();
    // Compared as double before the cast, since narrowing a value outside float's range is
    // undefined: 1e39 is refused here.
    if (std::fabs(d) > std::numeric_limits<float>::max()) fail(key, "float value out of range");
    return static_cast<float>(d);
}

StoreValue decodeValue(const std::string& key, const json& entry)
{
    if (!entry.is_object()) fail(key, "not an object with type and value");
    auto type = entry.find("type");
    auto value = entry.find("value");
    if (type == entry.end() || value == entry.end() || !type->is_string()) {
        fail(key, "needs a \"type\" text and a \"value\"");
    }
    const auto& name = type->get_ref<const std::string&>();
    // These names must match the ones StoreValue::typeName() gives, or saved entries would not
    // load.
    if (name == "int") return {decodeInt(key, *value)};
    if (name == "float") return {decodeFloat(key, *value)};
    if (name == "string") {
        if (!value->is_string()) fail(key, "type string but the value is not text");
        return {value->get<std::string>()};
    }
    fail(key, "unknown type \"" + name + "\"");
}

} // namespace

std::string encodeStore(const std::map<std::string, StoreValue>& entries)
{
    json encoded = json::object();
    for (const auto& [key, value] : entries) encoded[key] = encodeValue(value);
    json doc = {{"version", FormatVersion}, {"entries", std::move(encoded)}};
    // One tab per level, with non-ASCII text left unescaped. The replace handler keeps dump() from
    // throwing on invalid UTF-8.
    return doc.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

std::map<std::string, StoreValue> decodeStore(std::string_view text)
{
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        throw StoreFormatError(e.what());
    }
    if (!doc.is_object()) throw StoreFormatError("the document is not an object");
    auto version = doc.find("version");
    // The type is tested before the value is read, so "1" as text and 1.0 are both refused.
    if (version == doc.end() || !version->is_number_integer() || version->get<std::int64_t>() != FormatVersion) {
        throw StoreFormatError("missing or unsupported \"version\" (expected 1)");
    }
    auto entries = doc.find("entries");
    if (entries == doc.end() || !entries->is_object()) throw StoreFormatError("missing \"entries\" object");

    // Filled locally: one bad entry throws and drops those decoded before it.
    std::map<std::string, StoreValue> decoded;
    for (const auto& [key, entry] : entries->items()) decoded.emplace(key, decodeValue(key, entry));
    return decoded;
}

} // namespace platform
