#pragma once
// A set of sprite animations and the state machine that picks between them: the
// resource an Animator plays (assetKind "animationSet"). Built by
// AnimationSetLoader from assets/animations/*.json; see that header for the file
// format. Immutable once loaded, so many animators share one set.

#include "platform/core/Resources.hpp"
#include "platform/math/Vec.hpp"
#include "platform/render/SpriteAsset.hpp"
#include "platform/scene/ClassInfo.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An operation called by name on the behaviours of the animator's object when
// the clip's play time passes `time` (clip seconds from the clip's start).
struct AnimationEvent {
    double time = 0;
    std::string operation;
    OpArg arg;
};

// A key of a clip's track: at clip time `time` the track's value is `value`;
// between keys it moves linearly. A scale track's value multiplies the
// object's rest scale, a colour track's the rest colour of its tinted
// components, channel by channel.
template <class Value>
struct TrackKey {
    double time = 0;
    Value value{};
};
using ScaleKey = TrackKey<float>;
using ColorKey = TrackKey<Color>;

struct AnimationClip {
    std::string name;
    std::vector<Asset<SpriteAsset>> frames; // resolved when loaded; empty only with a scale track
    float fps = 10;                         // frames per clip second, > 0
    bool loop = true;
    std::vector<AnimationEvent> events;     // in time order
    std::vector<ScaleKey> scale;            // in time order; empty: the clip leaves the scale at rest
    std::vector<ColorKey> color;            // in time order; empty: the clip leaves the colours at rest

    // Clip seconds for one pass: over every frame, or to the last track key
    // of a clip without frames.
    double length() const;
    // The frame shown at clip time `seconds` (>= 0): wraps when looping, holds
    // the last frame otherwise. Only for a clip with frames.
    std::size_t frameAt(double seconds) const;
    // The tracks' values at clip time `seconds` (>= 0), wrapping or holding
    // like frameAt; 1 (white) without a track.
    float scaleAt(double seconds) const;
    Color colorAt(double seconds) const;

private:
    template <class Value>
    Value trackAt(const std::vector<TrackKey<Value>>& keys, double seconds, Value none) const;
};

struct AnimationState {
    std::string name;
    std::size_t clip = 0; // index into AnimationSet::clips
    float speed = 1;      // multiplies the animator's speed, >= 0
};

enum class ConditionKind { Trigger, Equals, NotEqual, Greater, Less, Exit };

struct AnimationCondition {
    ConditionKind kind = ConditionKind::Exit;
    std::size_t index = 0; // trigger or parameter index; unused for Exit
    int value = 0;         // compared with the parameter
};

struct AnimationTransition {
    std::optional<std::size_t> from; // empty: from any state
    std::size_t to = 0;
    std::vector<AnimationCondition> conditions; // all must hold
};

struct AnimationParameter {
    std::string name;
    int defaultValue = 0;
};

struct AnimationSet {
    static constexpr const char* assetKind = "animationSet";

    std::string name;
    std::string file; // for messages
    std::vector<AnimationClip> clips;
    std::vector<AnimationState> states;
    std::vector<AnimationParameter> parameters;
    std::vector<std::string> triggers;
    std::vector<AnimationTransition> transitions; // in file order
    std::size_t defaultState = 0;

    std::optional<std::size_t> stateIndex(std::string_view stateName) const;
    std::optional<std::size_t> parameterIndex(std::string_view parameterName) const;
    std::optional<std::size_t> triggerIndex(std::string_view triggerName) const;
};

} // namespace platform
