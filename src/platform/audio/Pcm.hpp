#pragma once
// Decoded sound in the engine's one format: mono, 44100 samples per second, floats in [-1, 1].

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct Pcm {
    static constexpr int kSampleRate = 44100;

    std::vector<float> samples;

    std::size_t frames() const { return samples.size(); }
    double seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }

    // Signed 16-bit samples; values outside [-1, 1] are clipped.
    std::vector<std::int16_t> toInt16() const;

    // Samples needed for `seconds`, rounded to the nearest sample.
    static std::size_t framesFor(double seconds);
};

} // namespace platform
