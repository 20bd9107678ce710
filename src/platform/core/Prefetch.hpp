#pragma once
// Asks the processor to start loading memory that a loop will read a few
// iterations later. Passes over many heap objects (hook lists, sequence
// slots) otherwise wait on each one in turn once they outgrow the caches.

#include <cstddef>

namespace platform {

inline void prefetch(const void* address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

// Every cache line of the first `bytes` bytes at `address`: a behaviour's
// first fields lie beyond its engine part, a coroutine frame's locals beyond
// its header, so one line is rarely all that a call reads.
template <std::size_t bytes>
inline void prefetchSpan(const void* address)
{
    constexpr std::size_t line = 64;
    const auto* at = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += line) prefetch(at + offset);
    prefetch(at + bytes - 1);
}

// How far ahead a pass over pointers asks: far enough to hide a load from
// memory behind the work of the iterations in between.
inline constexpr std::size_t prefetchDistance = 16;

// What a pass asks for of each object it will call: the engine's part of a
// behaviour and its first own fields, or a frame's header and first locals.
inline constexpr std::size_t prefetchBytes = 128;

} // namespace platform
