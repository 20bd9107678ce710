#include "platform/audio/Limiter.hpp"

#include "platform/audio/Pcm.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double kRecoverySeconds = 0.08;

// Interpolation filters for the points 1/4, 2/4 and 3/4 of the way between two frames: a
// Blackman-windowed sinc over kInterpolationTaps frames, each phase normalised to unity gain.
struct Phases {
    std::array<std::array<float, Limiter::kInterpolationTaps>, 3> taps{};

    Phases()
    {
        constexpr int n = Limiter::kInterpolationTaps;
        for (int p = 0; p < 3; ++p) {
            const double offset = (p + 1) / 4.0;
            double sum = 0;
            for (int k = 0; k < n; ++k) {
                // Tap k is history frame k; the point lies between frames n/2 - 1 and n/2.
                const double x = k - (n / 2 - 1) - offset;
                const double sinc = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
                const double w = (x + n / 2.0) / n; // 0..1 over the span
                const double window = 0.42 - 0.5 * std::cos(2 * std::numbers::pi * w) + 0.08 * std::cos(4 * std::numbers::pi * w);
                taps[p][k] = static_cast<float>(sinc * window);
                sum += taps[p][k];
            }
            for (float& t : taps[p]) t = static_cast<float>(t / sum);
        }
    }
};

const Phases& phases()
{
    static const Phases p;
    return p;
}

} // namespace

Limiter::Limiter(float ceiling)
    : ceiling_(ceiling), wanted_(kLookAhead, 1.0), envelope_(kLookAhead, 1.0), delayed_(kDelay + 1, {0.0f, 0.0f})
{
    assert(ceiling > 0 && ceiling <= 1);
}

float Limiter::truePeak() const
{
    constexpr int mid = kInterpolationTaps / 2 - 1;
    float peak = std::max(std::fabs(history_[mid][0]), std::fabs(history_[mid][1]));
    for (const auto& taps : phases().taps) {
        for (int c = 0; c < 2; ++c) {
            float v = 0;
            for (int k = 0; k < kInterpolationTaps; ++k) v += taps[static_cast<std::size_t>(k)] * history_[static_cast<std::size_t>(k)][c];
            peak = std::max(peak, std::fabs(v));
        }
    }
    return peak;
}

void Limiter::process(float* stereo, std::size_t frames)
{
    static const double recovery = 1.0 - std::exp(-1.0 / (kRecoverySeconds * Pcm::kSampleRate));
    for (std::size_t i = 0; i < frames; ++i) {
        float* frame = stereo + 2 * i;
        std::rotate(history_.begin(), history_.begin() + 1, history_.end());
        history_.back() = {frame[0], frame[1]};

        // The gain the frame under the estimate needs, held over the look-ahead...
        const float peak = truePeak();
        wanted_[at_] = peak > ceiling_ ? ceiling_ / peak : 1.0;
        const double held = *std::min_element(wanted_.begin(), wanted_.end());
        // ...falling at once, recovering slowly...
        recovering_ = held < recovering_ ? held : recovering_ + (held - recovering_) * recovery;
        // ...and smoothed over the look-ahead, which brings it down before the peak arrives.
        envelopeSum_ += recovering_ - envelope_[at_];
        envelope_[at_] = recovering_;
        at_ = (at_ + 1) % kLookAhead;
        lastGain_ = std::min(1.0, envelopeSum_ / kLookAhead);

        // The frame under the estimate leaves kLookAhead - 1 frames later, at the gain then.
        delayed_[delayAt_] = {frame[0], frame[1]};
        delayAt_ = (delayAt_ + 1) % delayed_.size();
        const auto& out = delayed_[delayAt_];
        frame[0] = static_cast<float>(out[0] * lastGain_);
        frame[1] = static_cast<float>(out[1] * lastGain_);
    }
}

} // namespace platform
