/*
 * Breaks text into the lines to be drawn, asking the caller's measure function for widths so that
 * no font is needed here. Text is cut at newlines first; with a wrap width, each paragraph is cut
 * into unbreakable pieces that are then packed into lines.
 */
#include "platform/render/TextLayout.hpp"

#include "platform/render/Utf8.hpp"
#include "platform/text/LineBreaks.hpp"

namespace platform {

namespace {

// Pieces that may not be broken inside: the stretches between two line break
// opportunities, each with its trailing spaces.
std::vector<std::string> pieces(std::string_view line)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at : lineBreakOpportunities(line)) {
        out.emplace_back(line.substr(start, at - start));
        start = at;
    }
    if (start < line.size()) out.emplace_back(line.substr(start));
    return out;
}

// Returns a view into s, so the string behind it must stay alive and unchanged while the view is
// used.
std::string_view trimEnd(std::string_view s)
{
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

void wrapParagraph(std::string_view paragraph, int wrapWidth, const std::function<int(std::string_view)>& measure,
                   std::vector<std::string>& lines)
{
    std::string line;
    auto place = [&](const std::string& piece) {
        std::string candidate = line + piece;
        // Trailing spaces do not count towards the width. With one unit per character and a width
        // of 5, "aa bb cc" gives "aa bb" and "cc". An empty line takes its piece even if that is
        // too wide, so no blank line appears before it.
        if (!line.empty() && measure(trimEnd(candidate)) > wrapWidth) {
            lines.emplace_back(trimEnd(line));
            line = piece;
        } else {
            line = std::move(candidate);
        }
    };
    for (const std::string& piece : pieces(paragraph)) {
        if (measure(trimEnd(piece)) <= wrapWidth) {
            place(piece);
            continue;
        }
        // Characters go through the same packing, so an overlong word starts on the current line
        // if there is room and later pieces can follow its last part.
        for (char32_t c : decodeUtf8(piece)) place(encodeUtf8(c));
    }
    // Runs for an empty paragraph too, which keeps blank lines in the output.
    lines.emplace_back(trimEnd(line));
}

} // namespace

std::vector<std::string> layoutLines(std::string_view text, int wrapWidth,
                                     const std::function<int(std::string_view)>& measure)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (wrapWidth > 0) {
            wrapParagraph(paragraph, wrapWidth, measure, lines);
        } else {
            lines.emplace_back(paragraph);
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

} // namespace platform
