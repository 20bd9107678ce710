/*
 * Turns elapsed time into sprites, scale, tints and operation calls on one object. Playback state
 * (state index, clip time, integers, triggers) belongs to playing_, the set last adopted; syncSet
 * compares it with the public animationSet field, so a set assigned straight to the field is
 * picked up before its indices are used. An update advances the clip and fires its events, then
 * tries the transitions, then writes the look. Event operations can come back into this class and
 * change the state, which advance notices through entries_. Rest scale and colours are captured
 * when a track takes hold and written back when it lets go.
 */
#include "platform/anim/Animator.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/Drawable.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/World.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {
// The same slack as frame selection: a clip time within it of an event or the
// clip's end has reached it.
constexpr double kTimeSlack = 1e-6;
} // namespace

nlohmann::json FieldCodec<AnimatorUpdateMode>::toJson(AnimatorUpdateMode v, const DumpContext&)
{
    return v == AnimatorUpdateMode::Scaled ? "scaled" : "unscaled";
}

void FieldCodec<AnimatorUpdateMode>::fromJson(AnimatorUpdateMode& v, const nlohmann::json& j, LoadContext&)
{
    // Comparing a JSON value that is not a string with a string gives false, so a number or null
    // ends in the error as well.
    if (j == "scaled") v = AnimatorUpdateMode::Scaled;
    else if (j == "unscaled") v = AnimatorUpdateMode::Unscaled;
    else throw FieldError("expected \"scaled\" or \"unscaled\", got " + j.dump());
}

const ClassInfo& Animator::info()
{
    static const ClassInfo info = ClassBuilder<Animator>("Animator")
                                      .fields()
                                      .operation("play", &Animator::play)
                                      .operation("setTrigger", &Animator::setTrigger)
                                      .operation("resetTrigger", &Animator::resetTrigger)
                                      .build();
    return info;
}

// Shows the first frame at once instead of at the next update. Events at time 0 wait for that
// update, because enter leaves fresh_ true.
void Animator::play(const std::string& state)
{
    if (!syncSet()) return;
    auto index = playing_->stateIndex(state);
    if (!knows(index, "state", state)) return;
    enter(*index);
    showFrame();
}

void Animator::setInteger(const std::string& parameter, int value)
{
    // Adopt a newly assigned set first: the restart that goes with it would otherwise wipe the
    // value later.
    if (!syncSet()) return;
    auto index = playing_->parameterIndex(parameter);
    if (knows(index, "parameter", parameter)) integers_[*index] = value;
}

// Being const, this cannot adopt a newly assigned set; until the next sync it answers from the set
// still playing.
int Animator::getInteger(const std::string& parameter) const
{
    if (!playing_) return 0;
    auto index = playing_->parameterIndex(parameter);
    return knows(index, "parameter", parameter) ? integers_[*index] : 0;
}

void Animator::setTrigger(const std::string& trigger)
{
    if (!syncSet()) return;
    auto index = playing_->triggerIndex(trigger);
    if (knows(index, "trigger", trigger)) triggers_[*index] = true;
}

void Animator::resetTrigger(const std::string& trigger)
{
    if (!syncSet()) return;
    auto index = playing_->triggerIndex(trigger);
    if (knows(index, "trigger", trigger)) triggers_[*index] = false;
}

bool Animator::isTriggerSet(const std::string& trigger) const
{
    if (!playing_) return false;
    auto index = playing_->triggerIndex(trigger);
    return index && triggers_[*index];
}

const std::string& Animator::currentState() const
{
    static const std::string none;
    return playing_ ? playing_->states[state_].name : none;
}

double Animator::normalizedTime() const
{
    // With a clip 0.25 s long, a clip time of 0.5 gives 2. Clip time is not clamped, so a clip
    // that does not loop also rises past 1.
    return playing_ ? clipTime_ / clip().length() : 0;
}

void Animator::setAnimationSet(Asset<AnimationSet> set)
{
    animationSet = std::move(set);
    syncSet();
    // syncSet restarts only when the set differs; this call also restarts when the same set is
    // assigned again.
    restart();
    if (playing_) showFrame();
}

// State and clip time survive being disabled, so the animation resumes where it stopped.
void Animator::onEnable()
{
    if (syncSet()) showFrame();
}

void Animator::onDisable() { settle(); }

void Animator::update()
{
    if (!syncSet()) return;
    const Time& time = world().time();
    const double delta = updateMode == AnimatorUpdateMode::Scaled ? time.deltaTime() : time.unscaledDeltaTime();
    const double stateSpeed = playing_->states[state_].speed;
    advance(delta * std::max(0.0f, speed) * stateSpeed);
    // Transitions come after the advance, so they see the new clip time and any trigger that an
    // event has just set.
    takeTransition();
    showFrame();
}

bool Animator::syncSet()
{
    if (animationSet.value != playing_) {
        playing_ = animationSet.value;
        // Only losing the set puts the rest look back here. On a swap the captured look stays
        // held, and showTracks either scales from it or settles it, so an animated scale is not
        // mistaken for the rest scale.
        if (!playing_) settle();
        restart();
    }
    return playing_ != nullptr;
}

// Rebuilds integers_ and triggers_ in the order of the set's lists, because conditions address
// them by index.
void Animator::restart()
{
    integers_.clear();
    triggers_.clear();
    if (!playing_) return;
    for (const AnimationParameter& parameter : playing_->parameters) integers_.push_back(parameter.defaultValue);
    triggers_.assign(playing_->triggers.size(), false);
    enter(playing_->defaultState);
}

void Animator::enter(std::size_t state)
{
    state_ = state;
    clipTime_ = 0;
    fresh_ = true;
    // A count, not a comparison of state_, also reveals that the same state was entered again.
    ++entries_;
}

const AnimationClip& Animator::clip() const { return playing_->clips[playing_->states[state_].clip]; }

void Animator::advance(double seconds)
{
    // The update covers times after `before` up to and including `reached`, so an event on the
    // border fires once. A fresh state starts from minus infinity, which brings in events at time
    // 0.
    const double before = fresh_ ? -std::numeric_limits<double>::infinity() : clipTime_ + kTimeSlack;
    fresh_ = false;
    clipTime_ += seconds;
    const AnimationClip& current = clip();
    if (current.events.empty()) return;
    const double reached = clipTime_ + kTimeSlack;
    const double length = current.length();
    // Events fire for each pass the clip made this update: once for a clip
    // that does not loop, once per lap for one that does.
    const double lastLap = current.loop ? std::floor(reached / length) : 0;
    // With a 0.5 s loop going from 0.4 to 0.6, laps 0 and 1 are checked: an event at 0.1 is
    // skipped at 0.1 and fires at 0.6. A fresh state must start at lap 0, since counting up from
    // minus infinity would not end.
    double lap = current.loop && before > 0 ? std::floor(before / length) : 0;
    const std::uint64_t entry = entries_;
    for (; lap <= lastLap; ++lap) {
        for (const AnimationEvent& event : current.events) {
            const double at = lap * length + event.time;
            if (at <= before || at > reached) continue;
            fireEvent(event);
            // An event that changed the state (play, a swap) ends this clip's events.
            if (entries_ != entry || !playing_) return;
        }
    }
}

void Animator::fireEvent(const AnimationEvent& event)
{
    // Copied: an event may add or remove components.
    const std::vector<std::shared_ptr<Behaviour>> components = object().components();
    bool handled = false;
    // Each behaviour that has the operation gets the call, not just the first. The copy keeps a
    // component alive even if an earlier call removed it.
    for (const auto& component : components) {
        const ClassInfo& info = component->classInfo();
        if (!info.operation(event.operation) && !info.sequence(event.operation)) continue;
        component->callOperation(event.operation, event.arg);
        handled = true;
    }
    if (!handled) {
        logWarning("animation set \"" + playing_->name + "\", clip \"" + clip().name + "\": no behaviour on \"" +
                object().path() + "\" has the operation \"" + event.operation + "\"");
    }
}

void Animator::takeTransition()
{
    for (const AnimationTransition& transition : playing_->transitions) {
        // An empty `from` means "any". A transition that names its own state as both source and
        // target passes this test and restarts that state.
        if (transition.from ? *transition.from != state_ : transition.to == state_) continue;
        if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                         [this](const AnimationCondition& c) { return holds(c); })) {
            continue;
        }
        // Triggers are cleared only once all conditions hold, so a transition that fails halfway
        // leaves them set.
        for (const AnimationCondition& condition : transition.conditions) {
            if (condition.kind == ConditionKind::Trigger) triggers_[condition.index] = false;
        }
        enter(transition.to);
        return;
    }
}

bool Animator::holds(const AnimationCondition& condition) const
{
    switch (condition.kind) {
    case ConditionKind::Trigger: return triggers_[condition.index];
    case ConditionKind::Equals: return integers_[condition.index] == condition.value;
    case ConditionKind::NotEqual: return integers_[condition.index] != condition.value;
    case ConditionKind::Greater: return integers_[condition.index] > condition.value;
    case ConditionKind::Less: return integers_[condition.index] < condition.value;
    // fresh_ matters when an event has just entered a new state in this update: that state has not
    // played yet and cannot exit.
    case ConditionKind::Exit: return !fresh_ && clipTime_ + kTimeSlack >= clip().length();
    }
    return false;
}

void Animator::showFrame()
{
    // Tracks go first because a clip without frames returns on the next line.
    showTracks();
    if (clip().frames.empty()) return;
    const Asset<SpriteAsset>& frame = clip().frames[clip().frameAt(clipTime_)];
    for (const auto& component : object().components()) {
        auto* holder = dynamic_cast<SpriteHolder*>(component.get());
        if (holder && holder->sprite().value != frame.value) holder->setSprite(frame);
    }
}

void Animator::showTracks()
{
    const AnimationClip& current = clip();
    if (current.scale.empty()) {
        settleScale();
    } else {
        if (!restScale_) restScale_ = object().localScale();
        // Scaling starts from the rest value each time, so factors do not pile up: rest 2 with a
        // track value of 1.2 stays 2.4 on repeated calls.
        object().setLocalScale(*restScale_ * current.scaleAt(clipTime_));
    }
    if (current.color.empty()) {
        settleColors();
        return;
    }
    // Captured once per hold; a component added later is not tinted until the colours have settled
    // and are captured again.
    if (restColors_.empty()) {
        for (const auto& component : object().components()) {
            if (auto* tinted = dynamic_cast<Tinted*>(component.get())) restColors_.push_back({component, tinted->tint()});
        }
    }
    const Color tint = current.colorAt(clipTime_);
    for (const RestColor& rest : restColors_) {
        // A component that is gone locks to null, the cast of null gives null, and the entry is
        // skipped.
        if (auto* tinted = dynamic_cast<Tinted*>(rest.component.lock().get())) {
            tinted->setTint({rest.color.r * tint.r, rest.color.g * tint.g, rest.color.b * tint.b, rest.color.a * tint.a});
        }
    }
}

void Animator::settle()
{
    settleScale();
    settleColors();
}

void Animator::settleScale()
{
    if (restScale_) object().setLocalScale(*restScale_);
    // Forgetting the value lets the next scale track capture the object's scale afresh, and makes
    // a second settle do nothing.
    restScale_.reset();
}

void Animator::settleColors()
{
    for (const RestColor& rest : restColors_) {
        if (auto* tinted = dynamic_cast<Tinted*>(rest.component.lock().get())) tinted->setTint(rest.color);
    }
    restColors_.clear();
}

// Reads playing_ for the message, so callers make sure that a set is playing first.
bool Animator::knows(const std::optional<std::size_t>& index, const char* what, const std::string& name) const
{
    if (!index) logWarning("Animator on \"" + object().path() + "\": animation set \"" + playing_->name + "\" has no " + what + " \"" + name + "\"");
    return index.has_value();
}

} // namespace platform
