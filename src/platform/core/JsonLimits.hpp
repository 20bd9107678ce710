#pragma once
// How deep JSON read from outside (scripts, content, the store) may nest.
// Deeper documents are refused before any recursive walk over them (printing,
// converting, destroying) can overflow the stack.

#include <cstddef>
#include <string_view>

namespace platform {

inline constexpr int maxJsonDepth = 64;

// The deepest nesting of arrays and objects in JSON text, brackets inside
// strings not counted; it need not be valid JSON. Never recursive.
std::size_t jsonNestingDepth(std::string_view text);

} // namespace platform
