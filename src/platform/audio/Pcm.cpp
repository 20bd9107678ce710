#include "platform/audio/Pcm.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

std::vector<std::int16_t> Pcm::toInt16() const
{
    std::vector<std::int16_t> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [](float s) {
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return out;
}

std::size_t Pcm::framesFor(double seconds)
{
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

} // namespace platform
