/*
 * Produces a repeatable number stream: setSeed fills the state, and each draw advances it through
 * next(), so the order of calls decides the results.
 */
#include "platform/core/Random.hpp"

namespace platform {

namespace {
std::uint64_t splitMix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

void Random::setSeed(std::uint64_t seed)
{
    // splitMix advances seed by reference, so the words differ and even seed 0 avoids the all-zero
    // state, from which next() would return only zeros.
    for (auto& word : state_) word = splitMix(seed);
}

// xoshiro256**: fast, well distributed and identical on every platform.
std::uint64_t Random::next()
{
    std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int Random::range(int a, int b)
{
    // Returns without drawing; a span of 0 would divide by zero below.
    if (a == b) return a;
    // b is excluded on either side: range(2, 5) gives 2 to 4, range(5, 2) gives 3 to 5. 64 bits
    // keep extreme bounds from overflowing.
    std::int64_t low = a < b ? a : static_cast<std::int64_t>(b) + 1;
    std::uint64_t span = static_cast<std::uint64_t>(a < b ? static_cast<std::int64_t>(b) - a
                                                          : static_cast<std::int64_t>(a) - b);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

float Random::value()
{
    // 24 bits over 2^24 - 1 steps reaches both 0 and 1 exactly.
    return static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float a, float b)
{
    float u = value();
    return a + (b - a) * u;
}

} // namespace platform
