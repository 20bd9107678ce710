// The scheduler keeps each sequence's wait in a slot of its own and sweeps
// ended ones away only now and then; these cases pin what that must not change:
// start order, handles, waiters and sequences started while another runs.

#include "support/TestWorld.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

using namespace platform;
using testing_support::WorldTest;

namespace {

class Counter : public Behaviour {
public:
    static const ClassInfo& info()
    {
        static const ClassInfo info = ClassBuilder<Counter>("Counter").build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }

    std::vector<std::string> marks;

    Sequence tagged(int id, double seconds)
    {
        for (;;) {
            co_await waitGame(seconds);
            marks.push_back(std::to_string(id));
        }
    }
    Sequence once(int id)
    {
        co_await nextFrame();
        marks.push_back(std::to_string(id));
    }
    Sequence fanOut(int count)
    {
        for (int i = 0; i < count; ++i) startSequence(once(100 + i));
        marks.push_back("fanned");
        co_await nextFrame();
        marks.push_back("after");
    }
    Sequence waitFor(SequenceHandle other)
    {
        co_await other;
        marks.push_back("waiter");
    }
    Sequence failing()
    {
        co_await nextFrame();
        throw std::runtime_error("broken step");
    }
    // A frame too big for the pool's size classes comes from the heap.
    Sequence bigFrame()
    {
        std::array<int, 512> cells{};
        cells[7] = 7;
        co_await nextFrame();
        marks.push_back("big" + std::to_string(cells[7]));
    }
};

class SchedulerSlotsTest : public WorldTest {
protected:
    Counter& counter = world.createObject("counter").add<Counter>();

    std::vector<std::string> marksOfFrame()
    {
        counter.marks.clear();
        frames();
        return counter.marks;
    }
};

} // namespace

TEST_F(SchedulerSlotsTest, DueSequencesResumeInStartOrderAcrossSweepsAndStops)
{
    // 0.02 s frames at time scale 1: id i waits (i % 3 + 1) frames between marks.
    std::vector<SequenceHandle> handles;
    for (int i = 0; i < 40; ++i) handles.push_back(counter.startSequence(counter.tagged(i, 0.02 * (i % 3 + 1))));
    EXPECT_EQ(world.scheduler().count(), 40u);

    // Stop every even one: enough ended slots for a sweep, which renumbers the rest.
    for (int i = 0; i < 40; i += 2) counter.stopSequence(handles[static_cast<std::size_t>(i)]);
    EXPECT_EQ(world.scheduler().count(), 20u) << "an ended sequence no longer counts, swept or not";
    for (int i = 0; i < 40; ++i) EXPECT_EQ(handles[static_cast<std::size_t>(i)].running(), i % 2 == 1) << i;

    for (int frame = 1; frame <= 6; ++frame) {
        std::vector<std::string> expected;
        for (int i = 1; i < 40; i += 2) {
            if (frame % (i % 3 + 1) == 0) expected.push_back(std::to_string(i));
        }
        EXPECT_EQ(marksOfFrame(), expected) << "frame " << frame;
    }

    // After the sweep a handle still stops its own sequence and no other.
    counter.stopSequence(handles[39]);
    counter.stopSequence(handles[1]);
    EXPECT_FALSE(handles[39].running());
    EXPECT_TRUE(handles[37].running());
    frames(5);
    counter.marks.clear();
    frames(6);
    EXPECT_EQ(std::count(counter.marks.begin(), counter.marks.end(), "39"), 0);
    EXPECT_EQ(std::count(counter.marks.begin(), counter.marks.end(), "1"), 0);
    EXPECT_EQ(std::count(counter.marks.begin(), counter.marks.end(), "37"), 6 / (37 % 3 + 1));
    EXPECT_EQ(world.scheduler().count(), 18u);
}

TEST_F(SchedulerSlotsTest, SequencesStartedWhileAnotherRunsRunAtOnceAndWaitTheirTurn)
{
    // Hundreds of starts from one step grow the scheduler's storage under the running sequence.
    counter.startSequence(counter.fanOut(300));
    ASSERT_EQ(counter.marks.size(), 1u);
    EXPECT_EQ(counter.marks[0], "fanned");
    std::vector<std::string> expected{"after"};
    for (int i = 0; i < 300; ++i) expected.push_back(std::to_string(100 + i));
    EXPECT_EQ(marksOfFrame(), expected) << "the starter first, then its sequences in start order";
    EXPECT_EQ(world.scheduler().count(), 0u);
}

TEST_F(SchedulerSlotsTest, AWaiterMovedByASweepGoesOnWhenItsSequenceEnds)
{
    std::vector<SequenceHandle> fillers;
    for (int i = 0; i < 20; ++i) fillers.push_back(counter.startSequence(counter.tagged(i, 10)));
    SequenceHandle awaited = counter.startSequence(counter.tagged(99, 10));
    counter.startSequence(counter.waitFor(awaited));
    for (auto& filler : fillers) counter.stopSequence(filler);
    frames(2); // the sweep moves the waiter's slot to the front
    EXPECT_TRUE(counter.marks.empty());
    counter.stopSequence(awaited);
    EXPECT_TRUE(counter.marks.empty()) << "a stopped sequence does not release its waiter as if it had ended";
    frames();
    EXPECT_EQ(counter.marks, (std::vector<std::string>{"waiter"})) << "the waiter sees the ended sequence next frame";
}

TEST_F(SchedulerSlotsTest, FramesOfAnySizeRunAndEnd)
{
    counter.startSequence(counter.bigFrame());
    counter.startSequence(counter.once(1));
    EXPECT_EQ(marksOfFrame(), (std::vector<std::string>{"big7", "1"}));
    EXPECT_EQ(world.scheduler().count(), 0u);
}

TEST_F(SchedulerSlotsTest, ASequenceEndedByAnErrorIsNamedInTheLogAndTheOthersGoOn)
{
    log().setEcho(false);
    log().clear();
    counter.startSequence(counter.failing(), "fragile");
    SequenceHandle steady = counter.startSequence(counter.tagged(1, 0.02));
    frames(2);
    log().setEcho(true);
    const auto& lines = log().lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("sequence fragile ended by an error: broken step") != std::string::npos;
                            }),
              1);
    EXPECT_EQ(counter.marks, (std::vector<std::string>{"1", "1"}));
    EXPECT_TRUE(steady.running());
    EXPECT_EQ(world.scheduler().count(), 1u);
}
