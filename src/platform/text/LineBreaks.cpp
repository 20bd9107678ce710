#include "platform/text/LineBreaks.hpp"

#include "platform/render/Utf8.hpp"

#include <linebreak.h>

#include <mutex>

namespace platform {

namespace {

bool isKana(char32_t c) { return (c >= 0x3040 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F); }

bool isHangul(char32_t c)
{
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}

// The conditional Japanese starters (line break class CJ): small kana and the
// prolonged sound mark. Strict breaking treats them as non-starters.
bool isConditionalStarter(char32_t c)
{
    switch (c) {
    case 0x3041: case 0x3043: case 0x3045: case 0x3047: case 0x3049: case 0x3063: case 0x3083:
    case 0x3085: case 0x3087: case 0x308E: case 0x3095: case 0x3096: case 0x30A1: case 0x30A3:
    case 0x30A5: case 0x30A7: case 0x30A9: case 0x30C3: case 0x30E3: case 0x30E5: case 0x30E7:
    case 0x30EE: case 0x30F5: case 0x30F6: case 0x30FC:
        return true;
    default:
        return (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF67 && c <= 0xFF70);
    }
}

const char* languageOf(std::string_view paragraph)
{
    for (char32_t c : decodeUtf8(paragraph)) {
        if (isKana(c)) return "ja";
        if (isHangul(c)) return "ko";
    }
    return "en";
}

} // namespace

std::vector<std::size_t> lineBreakOpportunities(std::string_view paragraph)
{
    static std::once_flag initialised;
    std::call_once(initialised, init_linebreak);

    std::vector<std::size_t> out;
    if (paragraph.empty()) return out;
    std::vector<char> breaks(paragraph.size());
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(paragraph.data()), paragraph.size(), languageOf(paragraph),
                        breaks.data());
    // breaks[i] tells whether a line may end after byte i; the characters on
    // both sides of each opportunity decide the tailorings.
    for (std::size_t pos = 0; pos < paragraph.size();) {
        char32_t c = nextCodepoint(paragraph, pos);
        if (pos >= paragraph.size()) break;
        if (breaks[pos - 1] == LINEBREAK_ALLOWBREAK) {
            std::size_t peek = pos;
            char32_t after = nextCodepoint(paragraph, peek);
            bool keepKana = isConditionalStarter(after);
            bool keepWord = isHangul(c) && isHangul(after);
            if (!keepKana && !keepWord) out.push_back(pos);
        }
    }
    return out;
}

} // namespace platform
