/*
 * Pins when sequences resume, what ends them and how delayed calls keep time. A test behaviour
 * runs small coroutines that append a label and the current frame number to a list, and the tests
 * compare that list with exact frames. Frames last 0.02 s, so a wait in seconds translates into a
 * frame count, scaled by the time scale for game time but not for real time. Sequences are started
 * from outside a frame, from an update or from another sequence, because the place where a wait is
 * yielded decides when it can end.
 */
#include "support/TestWorld.hpp"

using namespace platform;
using testing_support::WorldTest;

namespace {

// Records the frame in which each step of its sequences ran.
class Runner : public Behaviour {
public:
    static const ClassInfo& info()
    {
        // The names registered here are what startSequence("blink") and invoke("tick") look up, so
        // renaming one breaks the tests that start it by string.
        static const ClassInfo info = ClassBuilder<Runner>("Runner")
                                          .sequence("blink", &Runner::blink)
                                          .operation("tick", &Runner::tick)
                                          .build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }

    std::vector<std::string> marks;
    bool flag = false;
    int ticks = 0;

    void tick() { ++ticks; }
    // Produces entries such as "first@1". The first frame run counts as 1, and a mark made before
    // it would carry 0.
    void mark(const std::string& what) { marks.push_back(what + "@" + std::to_string(world().time().frameCount())); }

    // Both parameters are taken by value so that they live in the coroutine's own frame. A
    // reference to a temporary argument would dangle once the sequence suspends.
    Sequence waitOnce(Wait wait, std::string label)
    {
        mark(label + ".before");
        co_await wait;
        mark(label + ".after");
    }
    Sequence twoFrames()
    {
        co_await nextFrame();
        mark("first");
        co_await nextFrame();
        mark("second");
    }
    Sequence blink()
    {
        // The bound is far above the number of frames any test runs, so a blink that stops marking
        // was ended from outside.
        for (int i = 0; i < 100; ++i) {
            co_await nextFrame();
            mark("blink");
        }
    }
    Sequence child()
    {
        co_await nextFrame();
        co_await nextFrame();
        mark("child.done");
    }
    Sequence parentOf()
    {
        co_await startSequence(child());
        mark("parent.done");
    }
    Sequence endTwice()
    {
        co_await endOfFrame();
        mark("end1");
        co_await endOfFrame();
        mark("end2");
    }

    // Starts a sequence from its update in a chosen frame.
    std::function<void(Runner&)> onUpdate;
    void update() override
    {
        if (onUpdate) onUpdate(*this);
    }
};

class SequenceTest : public WorldTest {
protected:
    Runner& runner = world.createObject("runner").add<Runner>();
};

struct WaitCase {
    const char* label;
    std::function<Wait()> wait;
    float timeScale;
    int framesBefore; // frame count when the wait is yielded (outside any frame)
    std::string expected;
};

} // namespace

TEST_F(SequenceTest, EveryWaitIsFirstTestedInTheNextFrame)
{
    const WaitCase cases[] = {
        {"next", [] { return nextFrame(); }, 1, 0, "next.after@1"},
        {"game0", [] { return waitGame(0); }, 0, 0, "game0.after@1"},
        {"gameAtScale20", [] { return waitGame(1.0); }, 20, 0, "gameAtScale20.after@3"},
        {"gameAtScale1", [] { return waitGame(0.1); }, 1, 0, "gameAtScale1.after@5"},
        {"real", [] { return waitReal(0.1); }, 1, 0, "real.after@5"},
        {"realAtScale0", [] { return waitReal(0.1); }, 0, 0, "realAtScale0.after@5"},
        {"untilTrue", [] { return until([] { return true; }); }, 1, 0, "untilTrue.after@1"},
        {"whileFalse", [] { return whileHolds([] { return false; }); }, 0, 0, "whileFalse.after@1"},
        {"fixed", [] { return fixedStep(); }, 1, 0, "fixed.after@1"},
        {"end", [] { return endOfFrame(); }, 1, 0, "end.after@1"},
    };
    // The expected number is a count of frames after the wait was yielded. At scale 20 each frame
    // adds 0.4 s of game time, so a 1 s wait passes at 1.2 s, in frame 3. At scale 1 a 0.1 s wait
    // needs 5 frames of 0.02 s. Waits that are already satisfied still take one frame.
    for (const auto& c : cases) {
        runner.marks.clear();
        world.time().setTimeScale(c.timeScale);
        frames(); // the scale applies from this frame on
        std::uint64_t base = world.time().frameCount();
        runner.startSequence(runner.waitOnce(c.wait(), c.label));
        frames(8);
        // Expects the mark before the wait and the one after it. Asserting the size also guards
        // the access to marks[1] below.
        ASSERT_EQ(runner.marks.size(), 2u) << c.label;
        // Rebase the frame number on the frame the wait was yielded in.
        std::string after = runner.marks[1];
        std::size_t at = after.find('@');
        // Each case runs 1 + 8 frames in the same world, so the raw numbers keep growing. In the
        // second case the base is 10 and the mark says 11, which gives 1.
        int frame = std::stoi(after.substr(at + 1)) - static_cast<int>(base);
        EXPECT_EQ(after.substr(0, at + 1) + std::to_string(frame), c.expected) << c.label;
    }
}

TEST_F(SequenceTest, GameTimeWaitsAndFixedStepsStandStillAtTimeScaleZero)
{
    world.time().setTimeScale(0);
    frames();
    runner.startSequence(runner.waitOnce(waitGame(0.01), "game"));
    runner.startSequence(runner.waitOnce(fixedStep(), "fixed"));
    runner.startSequence(runner.waitOnce(waitReal(0.01), "real"));
    // Twenty frames are far more than a 0.01 s wait needs, so the missing "game.after" and
    // "fixed.after" show that those waits are held, not merely late. The real-time wait ends in
    // the first frame after it was yielded.
    frames(20);
    EXPECT_EQ(runner.marks, (std::vector<std::string>{"game.before@1", "fixed.before@1", "real.before@1", "real.after@2"}));
}

TEST_F(SequenceTest, AWaitYieldedWhileResumingWaitsForTheFollowingFrame)
{
    runner.startSequence(runner.twoFrames());
    frames(3);
    EXPECT_EQ(runner.marks, (std::vector<std::string>{"first@1", "second@2"}));
}

TEST_F(SequenceTest, EndOfFrameWaitsEndTheSameFrameOrTheNextWhenYieldedAtTheEnd)
{
    // The callback clears itself so that only the first update starts a sequence. That update
    // comes before the end of frame 1, so the first wait ends there. The second is yielded during
    // that end and has to wait for the end of frame 2.
    runner.onUpdate = [](Runner& r) {
        r.startSequence(r.endTwice());
        r.onUpdate = nullptr;
    };
    frames(3);
    EXPECT_EQ(runner.marks, (std::vector<std::string>{"end1@1", "end2@2"}));
}

TEST_F(SequenceTest, DeactivationEndsSequencesButDisablingDoesNot)
{
    runner.startSequence("blink");
    frames(2);
    runner.setEnabled(false);
    frames(2);
    EXPECT_EQ(runner.marks.size(), 4u) << "a disabled behaviour's sequences go on";
    // No frame runs between the two calls, so the deactivation itself must end the sequence, and
    // activating the object again does not bring it back.
    runner.object().setActive(false);
    runner.object().setActive(true);
    frames(2);
    EXPECT_EQ(runner.marks.size(), 4u) << "deactivation ended them";
    EXPECT_FALSE(runner.isSequenceRunning("blink"));
}

TEST_F(SequenceTest, StopByNameByHandleAndAll)
{
    runner.startSequence("blink");
    EXPECT_TRUE(runner.isSequenceRunning("blink"));
    runner.stopSequence("blink");
    EXPECT_FALSE(runner.isSequenceRunning("blink"));

    SequenceHandle handle = runner.startSequence(runner.blink(), "other");
    EXPECT_TRUE(handle.running());
    runner.stopSequence(handle);
    EXPECT_FALSE(handle.running());

    runner.startSequence("blink");
    runner.startSequence(runner.twoFrames());
    // One sequence was started by name and one from a coroutine object, and both have to stop.
    // Each would leave its first mark in the next frame, so an empty list proves it.
    runner.stopAllSequences();
    frames(3);
    EXPECT_TRUE(runner.marks.empty());
}

TEST_F(SequenceTest, AwaitingAnotherSequenceGoesOnWhenItEnds)
{
    runner.startSequence(runner.parentOf());
    frames(3);
    // The child ends in its second frame, and the parent goes on in that same frame instead of
    // losing one.
    EXPECT_EQ(runner.marks, (std::vector<std::string>{"child.done@2", "parent.done@2"}));
}

TEST_F(SequenceTest, DestroyingTheOwnerEndsItsSequencesButNotThoseItStartedElsewhere)
{
    Runner& other = world.createObject("other").add<Runner>();
    other.startSequence("blink"); // started by the runner's test code, owned by other
    SequenceHandle own = runner.startSequence("blink");
    world.destroy(runner.object());
    frames(2);
    EXPECT_FALSE(own.running());
    EXPECT_TRUE(other.isSequenceRunning("blink"));
    EXPECT_EQ(other.marks.size(), 2u);
}

TEST_F(SequenceTest, DelayedAndRepeatingCallsFollowGameTimeAndCanBeCancelled)
{
    // The first call is due at 0.05 s, so it lands on the third frame, at 0.06 s. The repeat 0.04
    // s later falls on the fifth, at 0.10 s.
    runner.invoke("tick", 0.05f, 0.04f);
    frames(2);
    EXPECT_EQ(runner.ticks, 0);
    frames(1); // 0.06 s
    EXPECT_EQ(runner.ticks, 1);
    frames(2); // 0.10 s
    EXPECT_EQ(runner.ticks, 2);
    EXPECT_TRUE(runner.isInvoking("tick"));
    runner.cancelInvoke("tick");
    frames(5);
    EXPECT_EQ(runner.ticks, 2);

    runner.invoke("tick", 0.01f);
    runner.object().setActive(false);
    runner.object().setActive(true);
    frames(3);
    EXPECT_EQ(runner.ticks, 2) << "deactivation cancels delayed calls";
}

// A single-precision interval is a hair longer than its decimal value (0.3f is
// 0.3 + 1.2e-8); the calls still land on the frames at 0.3, 0.6 and 0.9 s and
// do not drift a frame later with each repeat.
TEST_F(SequenceTest, RepeatingCallsKeepTheirScheduleWithSinglePrecisionIntervals)
{
    runner.invoke("tick", 0.3f, 0.3f);
    // The frames come in pairs around each due time: 0.3 s is frame 15, so 14 must still show 0
    // ticks and 15 must show 1. The same holds for 29 and 30, and for 44 and 45.
    const int ticksAfterFrame[] = {14, 15, 29, 30, 44, 45};  // frames of 0.02 s
    const int expected[] = {0, 1, 1, 2, 2, 3};
    int frame = 0;
    for (std::size_t i = 0; i < std::size(ticksAfterFrame); ++i) {
        // Only the difference is run, since the table holds totals: 14 frames, then 1, then 14
        // again.
        frames(ticksAfterFrame[i] - frame);
        frame = ticksAfterFrame[i];
        EXPECT_EQ(runner.ticks, expected[i]) << "after frame " << frame;
    }
}
