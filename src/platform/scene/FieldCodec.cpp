/*
 * Reads numbers and colours from JSON and refuses, with a FieldError, values that do not fit the
 * field. Integers of both widths share one template; vectors, angles and numeric colours go
 * through readNumbers, which passes each item to readFloat. The messages quote either the value or
 * its JSON type.
 */
#include "platform/scene/FieldCodec.hpp"

#include "platform/core/Utf8.hpp"

#include <cmath>
#include <limits>

namespace platform {

std::string jsonTypeName(const nlohmann::json& value)
{
    switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::number_float: return "a fractional number";
    // Signed and unsigned integers both come here.
    default: return "a number";
    }
}

namespace {
template <class I>
I readInteger(const nlohmann::json& j)
{
    if (j.is_number_integer()) {
        // Tested as unsigned first, because a value above the long long range would wrap when read
        // as signed: 18446744073709551615 would turn into -1 and pass the check below.
        if (j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<I>::max())) {
            throw FieldError("integer out of range");
        }
        long long raw = j.get<long long>();
        if (raw < std::numeric_limits<I>::min() || raw > std::numeric_limits<I>::max()) throw FieldError("integer out of range");
        return static_cast<I>(raw);
    }
    if (j.is_number_float()) {
        double raw = j.get<double>();
        // A whole number written with a fraction part is accepted: 3.0 reads as 3, while 3.5 is
        // refused.
        if (raw == std::floor(raw) && raw >= static_cast<double>(std::numeric_limits<I>::min())
            && raw <= static_cast<double>(std::numeric_limits<I>::max())) {
            return static_cast<I>(raw);
        }
        throw FieldError("expected a whole number, got " + excerpt(j.dump()));
    }
    throw FieldError("expected a whole number, got " + jsonTypeName(j));
}
} // namespace

void FieldCodec<int>::fromJson(int& v, const nlohmann::json& j, LoadContext&) { v = readInteger<int>(j); }
void FieldCodec<long long>::fromJson(long long& v, const nlohmann::json& j, LoadContext&) { v = readInteger<long long>(j); }

float readFloat(const nlohmann::json& j)
{
    if (!j.is_number()) throw FieldError("expected a number, got " + jsonTypeName(j));
    const double raw = j.get<double>();
    // Checked while still a double, since converting an out-of-range value such as 1e39 to float
    // is undefined.
    if (!std::isfinite(raw) || std::abs(raw) > static_cast<double>(std::numeric_limits<float>::max())) {
        throw FieldError("the number " + excerpt(j.dump()) + " does not fit a float");
    }
    return static_cast<float>(raw);
}

// `out` must have room for `count` consecutive floats; callers pass the address of a first member.
// Between `required` and `count` items are accepted, and places without an item are not written,
// so callers set those beforehand, as Vec3 does with z.
void readNumbers(const nlohmann::json& j, float* out, std::size_t count, std::size_t required, const char* what)
{
    if (!j.is_array() || j.size() < required || j.size() > count) {
        throw FieldError(std::string("expected ") + what + ", got " + (j.is_array() ? excerpt(j.dump()) : jsonTypeName(j)));
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        // Tested here too, so that the message names the whole expected shape and not just one bad
        // number.
        if (!j[i].is_number()) throw FieldError(std::string("expected ") + what + ", got " + excerpt(j.dump()));
        out[i] = readFloat(j[i]);
    }
}

void FieldCodec<Color>::fromJson(Color& c, const nlohmann::json& j, LoadContext&)
{
    if (j.is_string()) {
        const std::string text = j.get<std::string>();
        // Turns two hex digits into 0 to 1: "80" is 128, giving about 0.502. It is called only
        // after the check below, so stoi always gets valid digits.
        auto hex = [&](std::size_t at) {
            return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        // The digit search starts at 1 to step over the '#'.
        bool ok = (text.size() == 7 || text.size() == 9) && text[0] == '#'
                  && text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!ok) throw FieldError("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got \"" + text + "\"");
        // "#ff8000" gives 1, 0.502, 0 and, having no alpha digits, alpha 1.
        c = {hex(1), hex(3), hex(5), text.size() == 9 ? hex(7) : 1.0f};
        return;
    }
    // Set first, because an array of three numbers leaves alpha unwritten.
    c.a = 1;
    readNumbers(j, &c.r, 4, 3, "[r, g, b] or [r, g, b, a] from 0 to 1, or \"#rrggbb\"");
}

} // namespace platform
