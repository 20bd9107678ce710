#include "platform/store/Protected.hpp"

#include <random>

namespace platform {

std::uint64_t protectedKey()
{
    // splitmix64: cheap, and every output bit depends on the whole state.
    thread_local std::uint64_t state = (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
    for (;;) {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        if (z != 0) return z;
    }
}

} // namespace platform
