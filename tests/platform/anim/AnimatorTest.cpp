/*
 * Tests the animator at run time: state changes, clip timing, scale and colour tracks, and events.
 * Each fixture loads a small machine in its constructor, so a test begins in the default state at
 * time 0. Tests then change parameters, triggers, speed or time scale and advance the world in
 * steps of 0.02 s. Results are read from the animator itself, from the sprites and calls recorded
 * by the holder, or from the object's scale and text colour.
 */
#include "platform/anim/Animator.hpp"

#include "platform/anim/AnimFixture.hpp"

#include "platform/core/Log.hpp"
#include "platform/ui/Text.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::AnimFixture;

// 0.02 s frames: the idle loop shows a frame per 5 updates; the jump clip lasts 0.2 s.
const char* const kMachine = R"({
  "clips": {
    "idle": {"frames": ["a0", "a1"], "fps": 10},
    "run":  {"frames": ["a2", "a3"], "fps": 10},
    "jump": {"frames": ["b0", "b1"], "fps": 10, "loop": false},
    "fall": {"frames": ["c0"]}
  },
  "parameters": {"speed": 0, "ground": 1},
  "triggers": ["jump"],
  "states": {
    "idle": {"clip": "idle"}, "run": {"clip": "run"}, "back": {"clip": "run"},
    "fall": {"clip": "fall"}, "jump": {"clip": "jump"}
  },
  "default": "idle",
  "transitions": [
    {"from": "any", "to": "jump", "conditions": ["jump"]},
    {"from": "idle", "to": "run", "conditions": [{"parameter": "speed", "greater": 0}]},
    {"from": "idle", "to": "back", "conditions": [{"parameter": "speed", "less": 0}]},
    {"from": "idle", "to": "fall", "conditions": [{"parameter": "ground", "notEqual": 1}]},
    {"from": "run", "to": "idle", "conditions": [{"parameter": "speed", "equals": 0}]},
    {"from": "jump", "to": "idle", "conditions": ["exit"]}
  ]
})";

class AnimatorTest : public AnimFixture {
protected:
    AnimatorTest() { animator.setAnimationSet(makeSet(kMachine)); }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateShowingItsFirstFrame)
{
    EXPECT_EQ(animator.currentState(), "idle");
    // No frame has run yet: setting the animation set is enough to show the first sprite.
    EXPECT_EQ(shownNow(), "a0");
    EXPECT_EQ(animator.getInteger("ground"), 1);
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndTriggers)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> integers;
        bool jump;
        const char* expected;
    };
    // Each row starts from idle with speed 0 and ground 1. With speed 1 and the trigger both set,
    // the "any" to "jump" transition wins because it is listed before idle to run. With speed 1
    // and ground 0, run wins over fall for the same reason.
    const Case cases[] = {
        {"nothing holds", {}, false, "idle"},
        {"greater", {{"speed", 1}}, false, "run"},
        {"greater is strict", {{"speed", 0}}, false, "idle"},
        {"less", {{"speed", -2}}, false, "back"},
        {"notEqual", {{"ground", 0}}, false, "fall"},
        {"trigger", {}, true, "jump"},
        {"earlier transition wins", {{"speed", 1}}, true, "jump"},
        {"first matching in file order", {{"speed", 1}, {"ground", 0}}, false, "run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The animator is shared by all rows, so the state and both integers are put back before a
        // row applies its own values.
        animator.play("idle");
        animator.setInteger("speed", 0);
        animator.setInteger("ground", 1);
        for (const auto& [name, value] : c.integers) animator.setInteger(name, value);
        if (c.jump) animator.setTrigger("jump");
        frames(1);
        EXPECT_EQ(animator.currentState(), c.expected);
        // Clears a trigger that no transition consumed, so that it can't fire in the next row.
        animator.resetTrigger("jump");
    }
}

TEST_F(AnimatorTest, TakesOneTransitionPerFrameAndGoesBack)
{
    animator.setInteger("speed", 1);
    frames(1);
    EXPECT_EQ(animator.currentState(), "run");
    EXPECT_EQ(shownNow(), "a2");
    // With speed still 1, the only transition out of run doesn't hold, so the state stays.
    frames(3);
    EXPECT_EQ(animator.currentState(), "run");
    animator.setInteger("speed", 0);
    frames(1);
    EXPECT_EQ(animator.currentState(), "idle");
}

TEST_F(AnimatorTest, ExitTransitionWaitsForTheClipsEnd)
{
    animator.setTrigger("jump");
    // This update only enters the state, and the clip's time starts from 0 here. The nine frames
    // that follow therefore make 0.18 s.
    frames(1);
    ASSERT_EQ(animator.currentState(), "jump");
    frames(9); // 0.18 s of a 0.2 s clip
    EXPECT_EQ(animator.currentState(), "jump");
    EXPECT_EQ(shownNow(), "b1");
    EXPECT_NEAR(animator.normalizedTime(), 0.9, 1e-5);
    // The tenth frame reaches 0.2 s, and the same update leaves for idle and shows its first
    // sprite.
    frames(1);
    EXPECT_EQ(animator.currentState(), "idle");
    EXPECT_EQ(shownNow(), "a0");
}

TEST_F(AnimatorTest, TriggersAreConsumedByTheTransitionThatUsesThem)
{
    animator.setTrigger("jump");
    frames(1);
    EXPECT_EQ(animator.currentState(), "jump");
    EXPECT_FALSE(animator.isTriggerSet("jump"));
    // Ten frames end the jump, and the other ten would show a second jump if the trigger were
    // still set.
    frames(20);
    EXPECT_EQ(animator.currentState(), "idle"); // went back once and stayed

    // "any" never re-enters the playing state, so the trigger waits until it can fire.
    animator.play("jump");
    animator.setTrigger("jump");
    // At 0.1 s the jump is half done and the trigger is still pending. Five more frames reach the
    // exit at 0.2 s, which uses up that update's single transition, so the pending trigger fires
    // one frame later.
    frames(5);
    EXPECT_TRUE(animator.isTriggerSet("jump"));
    frames(5);
    EXPECT_EQ(animator.currentState(), "idle");
    frames(1);
    EXPECT_EQ(animator.currentState(), "jump");
    EXPECT_FALSE(animator.isTriggerSet("jump"));
}

TEST_F(AnimatorTest, PlayRestartsAStateAndShowsItsFirstFrame)
{
    // Six frames are 0.12 s, past the change to the second sprite at 0.1 s.
    frames(6);
    EXPECT_EQ(shownNow(), "a1");
    // Playing the state that is already current still rewinds it, and the sprite changes without
    // waiting for a frame.
    animator.play("idle");
    EXPECT_EQ(shownNow(), "a0");
    EXPECT_DOUBLE_EQ(animator.normalizedTime(), 0);
}

TEST_F(AnimatorTest, UnknownNamesChangeNothing)
{
    // Silences the log's echo while unknown names are used on purpose. It is turned on again at
    // the end so that later tests keep it.
    platform::log().setEcho(false);
    animator.play("nowhere");
    animator.setInteger("nothing", 3);
    animator.setTrigger("nothing");
    EXPECT_EQ(animator.currentState(), "idle");
    EXPECT_EQ(animator.getInteger("nothing"), 0);
    platform::log().setEcho(true);
}

TEST_F(AnimatorTest, ScaledAnimatorsFollowTheTimeScaleAndUnscaledOnesDoNot)
{
    auto& other = world.createObject("other");
    // This object has no sprite holder, so only its clock is of interest here.
    auto& unscaled = other.add<platform::Animator>();
    unscaled.updateMode = platform::AnimatorUpdateMode::Unscaled;
    unscaled.setAnimationSet(animator.animationSet);

    world.time().setTimeScale(0);
    frames(5);
    EXPECT_DOUBLE_EQ(animator.normalizedTime(), 0);
    EXPECT_NEAR(unscaled.normalizedTime(), 0.5, 1e-5); // 0.1 s of a 0.2 s loop

    world.time().setTimeScale(20);
    frames(1);
    // The value counts laps and doesn't wrap at 1: 0.02 s x 20 = 0.4 s, which is two laps of the
    // 0.2 s loop.
    EXPECT_NEAR(animator.normalizedTime(), 2.0, 1e-5); // 0.4 game seconds
    EXPECT_NEAR(unscaled.normalizedTime(), 0.6, 1e-5);
}

TEST_F(AnimatorTest, SpeedsMultiplyAndADisabledAnimatorStandsStill)
{
    animator.speed = 2;
    frames(1);
    // 0.02 s at speed 2 is 0.04 s, a fifth of the 0.2 s loop.
    EXPECT_NEAR(animator.normalizedTime(), 0.2, 1e-5);
    animator.setEnabled(false);
    frames(5);
    EXPECT_NEAR(animator.normalizedTime(), 0.2, 1e-5);
    // Enabling carries on from 0.2 instead of restarting, so one more frame gives 0.4.
    animator.setEnabled(true);
    frames(1);
    EXPECT_NEAR(animator.normalizedTime(), 0.4, 1e-5);
}

TEST_F(AnimatorTest, SwappingTheSetRestartsAtItsDefaultState)
{
    animator.setInteger("speed", 1);
    frames(2);
    ASSERT_EQ(animator.currentState(), "run");
    // The new set also has a "speed" parameter, with 4 as its start value, to show that the 1 set
    // above isn't carried over by name.
    const auto other = makeSet(R"({"clips": {"c": {"frames": ["c0"]}},
        "parameters": {"speed": 4}, "states": {"only": {"clip": "c"}}})", "other.json");
    animator.setAnimationSet(other);
    EXPECT_EQ(animator.currentState(), "only");
    EXPECT_EQ(animator.getInteger("speed"), 4);
    EXPECT_EQ(shownNow(), "c0");

    // Assigning the field (a scene control or script) swaps too.
    animator.animationSet = makeSet(kMachine);
    frames(1);
    EXPECT_EQ(animator.currentState(), "idle");
    EXPECT_EQ(animator.getInteger("speed"), 0);
}

// A highlight: a rest state, a pop that plays once and returns to rest, and a
// pulse that loops; none swaps the sprite.
class ScaleTrackTest : public AnimFixture {
protected:
    ScaleTrackTest()
    {
        holder.setSprite({"c0", world.resources().find<platform::SpriteAsset>("c0")});
        // A rest scale other than 1 shows that track values are factors: a key of 1.5 must give 3,
        // not 1.5.
        object.setLocalScale({2, 2, 1});
        animator.setAnimationSet(makeSet(R"({
          "clips": {"rest": {"frames": ["c0"]},
                    "pop": {"scale": [[0, 1], [0.1, 1.5], [0.2, 1]], "loop": false},
                    "pulse": {"scale": [[0, 1], [0.2, 2]]}},
          "states": {"rest": {"clip": "rest"}, "pop": {"clip": "pop"}, "pulse": {"clip": "pulse"}},
          "default": "rest",
          "transitions": [{"from": "pop", "to": "rest", "conditions": ["exit"]}]})"));
    }
    float scaleNow() const { return object.localScale().x; }
};

TEST_F(ScaleTrackTest, APopScalesFromTheRestScaleAndItsExitReturnsToRest)
{
    animator.play("pop");
    // The first key applies as soon as play is called: 2 x 1.
    EXPECT_FLOAT_EQ(scaleNow(), 2);
    frames(2); // 0.04 s: 1 + 0.5 x 0.4
    EXPECT_NEAR(scaleNow(), 2 * 1.2, 1e-4);
    frames(3); // 0.1 s: the peak
    EXPECT_NEAR(scaleNow(), 2 * 1.5, 1e-4);
    EXPECT_EQ(object.localScale().z, 1 * 1.5f);
    // Five frames would reach the end at 0.2 s, and the sixth leaves a margin.
    frames(6);
    EXPECT_EQ(animator.currentState(), "rest");
    EXPECT_FLOAT_EQ(scaleNow(), 2);
    EXPECT_EQ(shownNow(), "c0");
}

TEST_F(ScaleTrackTest, DisablingMidPulseLeavesTheRestScaleAndTheSprite)
{
    const std::size_t spritesSet = holder.shown.size();
    // The second round catches a rest scale taken from a leftover pulse: 3.4 in place of 2 would
    // make the next peak too large.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        animator.setEnabled(true);
        animator.play("pulse");
        frames(7); // 0.14 s into the 0.2 s loop
        EXPECT_NEAR(scaleNow(), 2 * 1.7, 1e-4);
        animator.setEnabled(false);
        EXPECT_FLOAT_EQ(scaleNow(), 2);
        frames(3);
        EXPECT_FLOAT_EQ(scaleNow(), 2);
    }
    // A clip without frames never touched the sprite.
    EXPECT_EQ(holder.shown.size(), spritesSet);
    EXPECT_EQ(shownNow(), "c0");
}

TEST_F(ScaleTrackTest, TheRestScaleIsTakenWhenAScaleTrackStartsAndALoopWraps)
{
    animator.play("pulse");
    frames(10); // 0.2 s: one lap, back at the start
    EXPECT_NEAR(scaleNow(), 2, 1e-4);
    // Leaving the pulse comes first, so the new size is set while no scale track is running. The
    // next pulse then starts from 3, and halfway it gives 3 x 1.5 = 4.5.
    animator.play("rest");
    object.setLocalScale({3, 3, 1}); // another behaviour resizes the object at rest
    animator.play("pulse");
    frames(5);
    EXPECT_NEAR(scaleNow(), 3 * 1.5, 1e-4);
}

TEST_F(ScaleTrackTest, AColourTrackTintsTheTextFromItsRestColourAndDisablingRestoresIt)
{
    auto& label = object.add<platform::Text>();
    // The half alpha tells a multiplied alpha from a replaced one: a key alpha of 1 must leave
    // 0.5.
    label.color = {1, 1, 1, 0.5f};
    const auto flash = makeSet(R"({
      "clips": {"flash": {"color": [[0, [1, 1, 1]], [0.2, [1, 0.5, 0, 1]]], "loop": false}},
      "states": {"flash": {"clip": "flash"}}})", "flash.json");
    animator.setAnimationSet(flash);
    frames(5); // halfway
    EXPECT_NEAR(label.color.g, 0.75f, 1e-4);
    EXPECT_NEAR(label.color.b, 0.5f, 1e-4);
    EXPECT_NEAR(label.color.a, 0.5f, 1e-4) << "alpha 1 keeps the rest alpha";
    // 15 frames are 0.3 s, past the last key at 0.2 s. Since the clip doesn't loop, the colour
    // stays on that key.
    frames(10); // held at the end
    EXPECT_NEAR(label.color.g, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(scaleNow(), 2) << "no scale track: the scale stays";
    animator.setEnabled(false);
    EXPECT_EQ(label.color, (platform::Color{1, 1, 1, 0.5f}));
}

class AnimationEventTest : public AnimFixture {
protected:
    AnimationEventTest()
    {
        // The 7 reaches add as its int argument, while step takes none. At 10 fps, frame 1 begins
        // at 0.1 s and a lap lasts 0.2 s.
        animator.setAnimationSet(makeSet(R"({
          "clips": {"walk": {"frames": ["a0", "a1"], "fps": 10, "events": [
              {"frame": 0, "operation": "add", "arg": 7},
              {"frame": 1, "operation": "step"}]}},
          "states": {"walk": {"clip": "walk"}}})"));
    }
};

TEST_F(AnimationEventTest, EventsCallOperationsAtTheirFrame)
{
    frames(1);
    EXPECT_EQ(holder.added, 7); // frame 0 fires as the state starts
    frames(3);
    EXPECT_EQ(holder.steps, 0);
    EXPECT_EQ(shownNow(), "a0");
    frames(1); // 0.1 s: frame 1
    EXPECT_EQ(holder.steps, 1);
    EXPECT_EQ(shownNow(), "a1");
    frames(5); // 0.2 s: the loop wraps to frame 0
    EXPECT_EQ(holder.added, 14);
    EXPECT_EQ(holder.steps, 1);
    frames(5);
    EXPECT_EQ(holder.steps, 2);
}

TEST_F(AnimationEventTest, EveryLapFiresItsEventsWhenAFrameCoversSeveral)
{
    frames(1);
    animator.speed = 20; // 0.4 s per update: two laps
    // Time goes from 0.02 to 0.42 s. It passes frame 1 at 0.1 and 0.3 s, giving two steps, and
    // frame 0 at 0.2 and 0.4 s, giving two more adds after the first.
    frames(1);
    EXPECT_EQ(holder.steps, 2);
    EXPECT_EQ(holder.added, 7 * 3);
}

TEST_F(AnimationEventTest, FrozenTimeFiresNothingMore)
{
    frames(1);
    world.time().setTimeScale(0);
    // At normal speed these would be 0.4 s, or two laps of events.
    frames(20);
    EXPECT_EQ(holder.added, 7);
    EXPECT_EQ(holder.steps, 0);
}

TEST_F(AnimationEventTest, AnEventNoBehaviourHandlesIsLogged)
{
    animator.setAnimationSet(makeSet(R"({"clips": {"c": {"frames": ["c0"], "events": [{"frame": 0, "operation": "nobody"}]}},
        "states": {"s": {"clip": "c"}}})", "lonely.json"));
    platform::log().setEcho(false);
    // Emptied so that the last line read below comes from this test.
    platform::log().clear();
    frames(1);
    // Restored before the assertions, because a failed ASSERT leaves the test at once.
    platform::log().setEcho(true);
    ASSERT_FALSE(platform::log().lines().empty());
    EXPECT_NE(platform::log().lines().back().find("\"nobody\""), std::string::npos);
    EXPECT_NE(platform::log().lines().back().find("hero"), std::string::npos);
}

} // namespace
