/*
 * Turns seconds into a whole frame count, with zero for negative times.
 */
#include "platform/audio/Pcm.hpp"

#include <cmath>

namespace platform {

std::size_t Pcm::framesFor(double seconds)
{
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

} // namespace platform
