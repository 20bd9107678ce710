/*
 * Converts between UTF-8 bytes and code points. Decoding a whole string repeats the single-step
 * decoder, which moves forward on every call, so the loop ends on malformed input too.
 */
#include "platform/render/Utf8.hpp"

#include <cassert>

namespace platform {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

char32_t nextCodepoint(std::string_view text, std::size_t& pos)
{
    assert(pos < text.size());
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    // The high bits of the lead byte tell how many continuation bytes follow; -1 marks a byte that
    // cannot start a sequence.
    int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) {
        ++pos;
        return kReplacement;
    }
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if (pos + i >= text.size() || (byte(pos + i) & 0xC0) != 0x80) {
            // Skips just the lead byte, so a valid character right after a cut-off sequence is
            // still decoded.
            ++pos;
            return kReplacement;
        }
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    pos += extra + 1;
    // Rejects values written with more bytes than they need, surrogates and values past the
    // Unicode range. C0 80 decodes to 0, below the two-byte minimum of 0x80, and gives one
    // replacement for both bytes.
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

std::vector<char32_t> decodeUtf8(std::string_view text)
{
    std::vector<char32_t> out;
    for (std::size_t pos = 0; pos < text.size();) out.push_back(nextCodepoint(text, pos));
    return out;
}

// Does not check its input: surrogates and values above 0x10FFFF must not be passed. U+20AC takes
// the three-byte branch and becomes E2 82 AC.
std::string encodeUtf8(char32_t cp)
{
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

} // namespace platform
