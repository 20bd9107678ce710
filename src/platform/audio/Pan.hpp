#pragma once
// The stereo pan law shared by tunes and the mix: constant power, scaled so that a centred sound
// plays at full level on both sides. A sound moved to one side loses 3 dB in mono, never more,
// and nothing is ever phase-inverted, so the mix stays mono-compatible.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform {

// Left and right gains for `pan` from -1 (left) to 1 (right); out-of-range values are clamped.
inline std::array<float, 2> panGains(double pan)
{
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
    return {static_cast<float>(std::numbers::sqrt2 * std::cos(angle)),
            static_cast<float>(std::numbers::sqrt2 * std::sin(angle))};
}

} // namespace platform
