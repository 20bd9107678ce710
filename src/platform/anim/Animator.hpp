#pragma once
// Plays an AnimationSet on its object: advances the current state's clip,
// follows the set's transitions, shows the current frame on every SpriteHolder
// of its object and calls the clip's events as operations on its object's
// behaviours.
//
// Each update (per-frame phase, enabled animators on active objects only):
//   1. if the animationSet field now names another set, restart at its default
//      state with its parameters' start values and no triggers set;
//   2. advance the state's clip time by the frame's delta (game time when
//      updateMode is Scaled, real time when Unscaled) x speed x the state's
//      speed, calling every event whose time the clip passes (the first update
//      of a state also calls the events at time 0);
//   3. take the first transition, in file order, whose source is the current
//      state or "any" and whose conditions all hold; "any" transitions never
//      re-enter the state already playing. Triggers in the taken transition's
//      conditions are consumed; other set triggers stay set. At most one
//      transition per update; the new state starts at clip time 0;
//   4. set the frame's sprite on every SpriteHolder of the object (a clip
//      without frames leaves the sprite), scale the object to its rest scale
//      x the clip's scale track and tint every Tinted component of the
//      object with its rest colour x the clip's colour track.
// A disabled animator does not advance. The rest look (scale, colours) is
// the object's when a clip with that track began to play; a state whose clip
// has no such track, and disabling the animator, put it back at rest, so a
// highlight ends at its resting look whenever it is switched off. Names that the set does not know are
// logged and ignored.

#include "platform/anim/AnimationSet.hpp"
#include "platform/scene/Behaviour.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class AnimatorUpdateMode { Scaled, Unscaled };

// Scene files write the mode as "scaled" or "unscaled".
template <>
struct FieldCodec<AnimatorUpdateMode> : PlainCodec<AnimatorUpdateMode> {
    static std::string typeName() { return "updateMode"; }
    static nlohmann::json toJson(AnimatorUpdateMode v, const DumpContext&);
    static void fromJson(AnimatorUpdateMode& v, const nlohmann::json& j, LoadContext&);
};

class Animator : public Behaviour {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    // Fields.
    VESKELIN_FIELDS(Animator)
    VESKELIN_FIELD(Asset<AnimationSet>, animationSet)
    VESKELIN_FIELD(AnimatorUpdateMode, updateMode, AnimatorUpdateMode::Scaled)
    VESKELIN_FIELD(float, speed, 1)  // multiplies every state's speed; negative counts as 0

    // Restarts `state` from its first frame, even when it is already playing.
    void play(const std::string& state);
    void setInteger(const std::string& parameter, int value);
    // 0 for an unknown parameter.
    int getInteger(const std::string& parameter) const;
    void setTrigger(const std::string& trigger);
    void resetTrigger(const std::string& trigger);
    bool isTriggerSet(const std::string& trigger) const;

    // "" while no set is assigned.
    const std::string& currentState() const;
    // Clip time over clip length: 0 at the start, 1 after one pass (it keeps
    // rising while a looping clip repeats).
    double normalizedTime() const;

    // Swaps the set and restarts at its default state.
    void setAnimationSet(Asset<AnimationSet> set);

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    // Follows the animationSet field; true when a set is playing.
    bool syncSet();
    void restart();
    void enter(std::size_t state);
    void advance(double seconds);
    void fireEvent(const AnimationEvent& event);
    void takeTransition();
    bool holds(const AnimationCondition& condition) const;
    void showFrame();
    void showTracks();
    void settle();
    void settleScale();
    void settleColors();
    const AnimationClip& clip() const;
    bool knows(const std::optional<std::size_t>& index, const char* what, const std::string& name) const;

    std::shared_ptr<AnimationSet> playing_;
    std::size_t state_ = 0;
    double clipTime_ = 0;
    bool fresh_ = true; // the state has not advanced yet
    std::uint64_t entries_ = 0; // counts state entries, so events notice a state change
    std::vector<int> integers_;
    std::vector<bool> triggers_;
    std::optional<Vec3> restScale_; // set while a scale track holds the object
    struct RestColor {
        std::weak_ptr<Behaviour> component;
        Color color;
    };
    std::vector<RestColor> restColors_; // filled while a colour track holds the object
};

} // namespace platform
