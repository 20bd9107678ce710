#pragma once
// Measurements on rendered PCM shared by the audio tests.

#include <cmath>
#include <cstddef>
#include <vector>

namespace audiotest {

// Upward zero crossings in [from, to): one per period of a periodic wave.
inline int risingCrossings(const std::vector<float>& s, std::size_t from, std::size_t to)
{
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) ++n;
    }
    return n;
}

inline float peak(const std::vector<float>& s, std::size_t from, std::size_t to)
{
    float p = 0;
    for (std::size_t i = from; i < to; ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

} // namespace audiotest
