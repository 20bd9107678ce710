/*
 * Checks, repairs and shortens UTF-8 text without decoding code points. One helper measures the
 * sequence at a given offset, and the validity test, the repair and the excerpt all rest on it, so
 * they agree on what is valid. No state is kept between calls.
 */
#include "platform/core/Utf8.hpp"

namespace platform {

namespace {
constexpr std::string_view replacement = "\xEF\xBF\xBD";

// The length of the valid sequence that starts at `at`, or 0 when none does.
std::size_t sequenceLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // Overlong forms, surrogates and values past the last code point all show in the second byte,
    // so narrowing its range is enough: E0 80 is refused because E0 needs at least A0.
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead == 0xE0) length = 3, low = 0xA0;
    else if (lead == 0xED) length = 3, high = 0x9F;  // no surrogates
    else if (lead >= 0xE1 && lead <= 0xEF) length = 3;
    else if (lead == 0xF0) length = 4, low = 0x90;
    else if (lead == 0xF4) length = 4, high = 0x8F;  // nothing beyond U+10FFFF
    else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
    else return 0;
    // Has to come before the reads below, which would otherwise run past the end of a cut
    // sequence.
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    }
    return length;
}
} // namespace

bool isValidUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequenceLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::string validUtf8(std::string_view text)
{
    if (isValidUtf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    bool inInvalidRun = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequenceLength(text, at);
        if (length == 0) {
            if (!inInvalidRun) out += replacement;
            inInvalidRun = true;
            // Advances one byte only, so a valid sequence right after a bad byte is still found:
            // 61 FF FE 62 becomes "a", one U+FFFD, "b".
            ++at;
            continue;
        }
        inInvalidRun = false;
        out.append(text.substr(at, length));
        at += length;
    }
    return out;
}

std::string excerpt(std::string_view text, std::size_t maxBytes)
{
    std::string valid = validUtf8(text);
    if (valid.size() <= maxBytes) return valid;
    // The byte at `cut` is the first one dropped; while it is a continuation byte the cut moves
    // back to its lead. A two-byte character with maxBytes 1 leaves just "...".
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(valid[cut]) & 0xC0) == 0x80) --cut;
    valid.resize(cut);
    return valid + "...";
}

} // namespace platform
