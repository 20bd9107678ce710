#pragma once
// Decoded sound in the engine's format: 44100 frames per second of float samples, mono or
// interleaved stereo (left, right). Samples stay near [-1, 1]; the mix has headroom above that,
// so a clip is never clipped on its own.

#include <cstddef>
#include <vector>

namespace platform {

struct Pcm {
    static constexpr int kSampleRate = 44100;

    std::vector<float> samples;
    int channels = 1; // 1 or 2

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double seconds() const { return static_cast<double>(frames()) / kSampleRate; }

    // Samples needed for `seconds`, rounded to the nearest sample.
    static std::size_t framesFor(double seconds);
};

} // namespace platform
