#pragma once
// UTF-8 decoding for text layout and pixel-art rows. Malformed bytes decode to
// U+FFFD one byte at a time, so bad text never stops a frame.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Decodes the code point starting at text[pos] and advances pos past it
// (pos < text.size() is required).
char32_t nextCodepoint(std::string_view text, std::size_t& pos);

std::vector<char32_t> decodeUtf8(std::string_view text);

std::string encodeUtf8(char32_t codepoint);

} // namespace platform
