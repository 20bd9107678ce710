#pragma once
// Splits UTF-8 text into lines: at every '\n', and, when a wrap width is given,
// greedily at the line break opportunities of each language's rules (see
// platform/text/LineBreaks) so that each line fits; a word wider than the line
// on its own is broken between characters.
// Spaces at a wrapped line's end are dropped.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// measure: the width in pixels of a piece of text on one line.
// wrapWidth <= 0: no wrapping, only '\n' starts a new line.
std::vector<std::string> layoutLines(std::string_view text, int wrapWidth,
                                     const std::function<int(std::string_view)>& measure);

} // namespace platform
