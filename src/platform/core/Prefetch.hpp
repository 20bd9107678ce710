#pragma once
// Asks the processor to start loading memory that a loop will read a few
// iterations later. Passes over many heap objects (hook lists, sequence
// records) otherwise wait on each one in turn once they outgrow the caches.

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

// How far ahead a pass over pointers asks: far enough to hide a load from
// memory behind the work of the iterations in between.
inline constexpr std::size_t prefetchDistance = 8;

} // namespace platform
