#include "platform/anim/AnimationSet.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Clip times are sums of float frame deltas; without slack, frame 1 at 10 fps
// would appear a frame late after five deltas of 0.02 s.
constexpr double kFrameSlack = 1e-6;

template <class List, class Name>
std::optional<std::size_t> indexOf(const List& list, std::string_view wanted, Name name)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (name(list[i]) == wanted) return i;
    }
    return std::nullopt;
}
} // namespace

std::size_t AnimationClip::frameAt(double seconds) const
{
    const auto count = static_cast<double>(frames.size());
    const double frame = std::floor(std::max(0.0, seconds) * fps + kFrameSlack);
    if (loop) return static_cast<std::size_t>(std::fmod(frame, count));
    return static_cast<std::size_t>(std::min(frame, count - 1));
}

double AnimationClip::length() const
{
    if (frames.empty()) return scale.empty() ? 0 : scale.back().time;
    return static_cast<double>(frames.size()) / fps;
}

float AnimationClip::scaleAt(double seconds) const
{
    if (scale.empty()) return 1;
    const double length = this->length();
    double at = std::max(0.0, seconds);
    // With the frames' slack, a lap just ended shows the loop's start.
    at = loop && length > 0 ? std::fmod(at + kFrameSlack, length) : std::min(at, length);
    auto next = std::find_if(scale.begin(), scale.end(), [at](const ScaleKey& key) { return key.time > at; });
    if (next == scale.begin()) return next->factor;
    if (next == scale.end()) return scale.back().factor;
    const ScaleKey& before = *(next - 1);
    const double along = (at - before.time) / (next->time - before.time);
    return static_cast<float>(before.factor + (next->factor - before.factor) * along);
}

std::optional<std::size_t> AnimationSet::stateIndex(std::string_view stateName) const
{
    return indexOf(states, stateName, [](const AnimationState& s) -> const std::string& { return s.name; });
}

std::optional<std::size_t> AnimationSet::parameterIndex(std::string_view parameterName) const
{
    return indexOf(parameters, parameterName, [](const AnimationParameter& p) -> const std::string& { return p.name; });
}

std::optional<std::size_t> AnimationSet::triggerIndex(std::string_view triggerName) const
{
    return indexOf(triggers, triggerName, [](const std::string& t) -> const std::string& { return t; });
}

} // namespace platform
