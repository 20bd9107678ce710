#pragma once
// The master bus's peak limiter: stereo, linked, with look-ahead, so that no sample and no peak
// between samples (estimated at 4x oversampling, as a true-peak meter does) exceeds the ceiling.
// Below the ceiling it passes the sound unchanged, only delayed by kDelay frames. When a peak
// comes, the gain falls smoothly over the look-ahead so that it is low enough by the time the
// peak passes, then recovers over about 80 ms. Deterministic: the same input gives the same
// output.

#include <array>
#include <cstddef>
#include <vector>

namespace platform {

class Limiter {
public:
    static constexpr int kLookAhead = 64;                 // frames, about 1.5 ms
    static constexpr int kInterpolationTaps = 8;          // frames the peak estimate looks at
    static constexpr int kDelay = kLookAhead - 1 + kInterpolationTaps / 2;

    // `ceiling` is linear, 0 < ceiling <= 1.
    explicit Limiter(float ceiling);

    // Limits `frames` interleaved stereo frames in place.
    void process(float* stereo, std::size_t frames);

    // The gain it applies now, for tests and meters.
    float gain() const { return static_cast<float>(lastGain_); }

private:
    float truePeak() const; // of the frame kInterpolationTaps / 2 - 1 back in the input history

    float ceiling_;
    // Input history for the peak estimate, newest last.
    std::array<std::array<float, 2>, kInterpolationTaps> history_{};
    std::vector<double> wanted_;   // gain each of the last kLookAhead frames needs, a ring
    std::vector<double> envelope_; // the held, recovering gain of the last kLookAhead frames, a ring
    std::vector<std::array<float, 2>> delayed_; // the audio, delayed by kDelay frames, a ring
    std::size_t at_ = 0;           // position in the look-ahead rings
    std::size_t delayAt_ = 0;
    double recovering_ = 1;
    double envelopeSum_ = kLookAhead;
    double lastGain_ = 1;
};

} // namespace platform
