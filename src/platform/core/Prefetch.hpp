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

// Every cache line of the first `bytes` bytes at `address`: a coroutine
// frame's locals lie beyond its header, so one line is rarely all a resume reads.
template <std::size_t bytes>
inline void prefetchSpan(const void* address)
{
    constexpr std::size_t line = 64;
    const auto* at = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += line) prefetch(at + offset);
    prefetch(at + bytes - 1);
}

// How far ahead a pass asks is a number of entries worth of its own work:
// a load from memory (a page-table walk included) takes a few hundred
// nanoseconds, about 30 sequence resumes but over 100 update calls.
inline constexpr std::size_t prefetchTime = 300;  // nanoseconds
constexpr std::size_t prefetchDistanceFor(std::size_t nanosecondsPerEntry)
{
    return prefetchTime / nanosecondsPerEntry;
}

// What the sequence pass asks for of a frame it will resume (frames do not
// say their size): the header and the first locals.
inline constexpr std::size_t prefetchBytes = 128;

} // namespace platform
