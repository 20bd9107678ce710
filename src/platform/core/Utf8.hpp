#pragma once
// Text that leaves the program (log lines, dumps, the screen, the store) is
// always valid UTF-8, and text quoted in a message is kept short.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

bool isValidUtf8(std::string_view text);

// The text with every invalid byte sequence (stray continuation bytes,
// overlong forms, surrogates, beyond U+10FFFF, cut sequences) replaced by
// U+FFFD, one for each run of invalid bytes.
std::string validUtf8(std::string_view text);

// For quoting input in a message: valid UTF-8, at most `maxBytes` bytes of the
// text cut at a character boundary, with "..." when something was cut.
std::string excerpt(std::string_view text, std::size_t maxBytes = 80);

} // namespace platform
