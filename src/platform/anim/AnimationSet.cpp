/*
 * Works out what a clip shows at a given clip time, and finds the index of a named state,
 * parameter or trigger in a set. Frame and track lookups share one time rule: times below 0 count
 * as 0, looping clips wrap, the others hold their end. A name lookup scans its list in order and
 * gives an empty result for an unknown name.
 */
#include "platform/anim/AnimationSet.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Clip times are sums of float frame deltas; without slack, frame 1 at 10 fps
// would appear a frame late after five deltas of 0.02 s.
constexpr double kFrameSlack = 1e-6;

float mix(float a, float b, float along) { return a + (b - a) * along; }

Color mix(Color a, Color b, float along)
{
    return {mix(a.r, b.r, along), mix(a.g, b.g, along), mix(a.b, b.b, along), mix(a.a, b.a, along)};
}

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
    // At 10 fps, 0.0999999999 s gives 0.999999999, which the slack lifts past 1, so frame 1 shows.
    // Of 4 frames, a computed frame 5 wraps to 1 in a loop and is held at 3 otherwise.
    const double frame = std::floor(std::max(0.0, seconds) * fps + kFrameSlack);
    if (loop) return static_cast<std::size_t>(std::fmod(frame, count));
    return static_cast<std::size_t>(std::min(frame, count - 1));
}

double AnimationClip::length() const
{
    // Frames decide the length even when the clip has tracks: 4 frames at 10 fps last 0.4 s.
    if (!frames.empty()) return static_cast<double>(frames.size()) / fps;
    return std::max(scale.empty() ? 0 : scale.back().time, color.empty() ? 0 : color.back().time);
}

float AnimationClip::scaleAt(double seconds) const { return trackAt(scale, seconds, 1.0f); }

Color AnimationClip::colorAt(double seconds) const { return trackAt(color, seconds, Color{}); }

template <class Value>
Value AnimationClip::trackAt(const std::vector<TrackKey<Value>>& keys, double seconds, Value none) const
{
    if (keys.empty()) return none;
    const double length = this->length();
    double at = std::max(0.0, seconds);
    // With the frames' slack, a lap just ended shows the loop's start.
    at = loop && length > 0 ? std::fmod(at + kFrameSlack, length) : std::min(at, length);
    // Relies on keys in time order. The strict test leaves `before.time <= at < next->time`, so
    // the division below is never by zero. Keys (0, 1) and (0.5, 2) give 1.5 at 0.25 s.
    auto next = std::find_if(keys.begin(), keys.end(), [at](const TrackKey<Value>& key) { return key.time > at; });
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;
    const TrackKey<Value>& before = *(next - 1);
    return mix(before.value, next->value, static_cast<float>((at - before.time) / (next->time - before.time)));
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
