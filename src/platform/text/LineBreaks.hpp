#pragma once
// Where a paragraph of UTF-8 text may break into lines, by the Unicode line
// breaking rules (libunibreak): no closing bracket, comma or full stop at a
// line start and no opening bracket at a line end. Two tailorings that the
// rules themselves offer: Japanese is broken strictly (no small kana or
// prolonged sound mark at a line start), and Korean keeps its words whole,
// breaking at spaces as Korean is set. The paragraph's language is judged from
// its script (Kana: Japanese, Hangul: Korean).

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

// Byte offsets, in increasing order and each inside (0, size), before which a
// new line may start. A '\n' is no opportunity: callers split paragraphs first.
std::vector<std::size_t> lineBreakOpportunities(std::string_view paragraph);

} // namespace platform
