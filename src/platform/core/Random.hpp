#pragma once
// The engine's one random generator. Seeded from the command line so that a
// run can be reproduced; the draws do not depend on the standard library's
// distribution implementations.

#include <cstdint>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { setSeed(seed); }

    void setSeed(std::uint64_t seed);

    // An integer from [a, b), b excluded. Bounds in either order: with a > b
    // the draw is from (b, a]. An empty range [a, a) gives a.
    int range(int a, int b);

    // A float from [a, b], both ends included, bounds in either order.
    float range(float a, float b);

    // A float from [0, 1], both ends included.
    float value();

private:
    std::uint64_t next();
    std::uint64_t state_[4] = {};
};

} // namespace platform
