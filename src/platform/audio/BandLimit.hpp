#pragma once
// Corrections that turn a naively sampled waveform into a band-limited one. A step or a corner
// drawn at a sample boundary holds every harmonic up to infinity, and those above half the
// sample rate fold back as inharmonic tones. Adding the residual of a band-limited step (or of a
// band-limited ramp, for corners) around each discontinuity leaves what a low-pass filter with a
// cutoff near 20 kHz and more than 80 dB of stopband from 25 kHz would have let through before
// sampling. The residuals span kHalfWidth samples either side of the discontinuity.

#include <array>
#include <cstddef>

namespace platform {

class BandLimit {
public:
    static constexpr int kHalfWidth = 12;
    static constexpr int kTaps = 2 * kHalfWidth;

    // The residual at the kTaps samples around a discontinuity that sits `frac` (0 <= frac < 1) of
    // a sample before the first sample that shows it; that sample is tap kHalfWidth, and tap j
    // lies j - kHalfWidth + frac samples after the discontinuity.
    using Taps = std::array<float, kTaps>;

    // Of a step of height 1.
    static void step(float frac, Taps& out);
    // Of a change of slope of 1 per sample.
    static void corner(float frac, Taps& out);
};

} // namespace platform
