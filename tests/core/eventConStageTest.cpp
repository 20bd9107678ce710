/*
 * Checks how eventCon picks a sequence of four stage names and keeps it in the store. stageSet
 * fills the slot at the cursor startStageN, saves the slots and the cursor, and moves the cursor
 * on, from 3 back to 0. stagePlay first restores a saved sequence and then fills its cursor slot.
 * Fields are set in the callback of makeEventCon, so the checks made at creation already see them.
 * Tests that use freshLaunch must make the fixture's world current again at the end.
 */
#include "core/EventConFixture.hpp"

#include <set>

namespace {

using core_test::EventConTest;
using core_test::FakeText;

class EventConStageTest : public EventConTest {
protected:
    // Reads saveStage0 to saveStage3 in slot order, so that one comparison with stageString covers
    // the whole saved sequence.
    std::vector<std::string> savedSlots()
    {
        std::vector<std::string> slots;
        for (int slot = 0; slot < eventCon::slotCount; ++slot) slots.push_back(store().getString("saveStage" + std::to_string(slot)));
        return slots;
    }
};

TEST_F(EventConStageTest, FourPicksFillTheSlotsWithDistinctNamesAndTheCursorCycles)
{
    world.random().setSeed(17);
    const std::vector<std::string> names{"st1", "st2", "st3", "st4", "st5"};
    eventCon& state = makeEventCon([&](eventCon& s) { s.stage = names; });

    for (int expectedCursor : {1, 2, 3, 0}) {
        // Read before the call, because stageSet moves the cursor on: the first pass fills slot 0
        // and leaves 1, the fourth fills slot 3 and leaves 0.
        const int slot = state.startStageN;
        state.stageSet();
        EXPECT_EQ(state.levelTarget, state.stageString[slot]);
        EXPECT_EQ(state.stage[state.stageN], state.stageString[slot]);
        EXPECT_EQ(state.startStageN, expectedCursor);
        EXPECT_EQ(store().getInt("savestartStageN"), expectedCursor);
        EXPECT_EQ(savedSlots(), state.stageString);
    }
    const std::set<std::string> picked(state.stageString.begin(), state.stageString.end());
    EXPECT_EQ(picked.size(), 4u);
    for (const std::string& name : picked) EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
    // The last slot of a cycle logs the index of its draw.
    EXPECT_EQ(platform::log().lines().back(), std::to_string(state.stageN));
}

TEST_F(EventConStageTest, TheSameSeedPicksTheSameSequence)
{
    auto cycle = [&](std::uint64_t seed) {
        // Each run has its own launch, which has to stay alive until the names are copied out by
        // the return. The seed therefore goes to the current world, not to the fixture's.
        auto launch = freshLaunch();
        platform::world().random().setSeed(seed);
        eventCon& state = makeEventCon([](eventCon& s) { s.stage = {"a", "b", "c", "d", "e", "f"}; });
        for (int slot = 0; slot < eventCon::slotCount; ++slot) state.stageSet();
        return state.stageString;
    };
    const auto first = cycle(99);
    EXPECT_EQ(cycle(99), first);
    world.makeCurrent();
}

TEST_F(EventConStageTest, SlotsAreClearedOnlyOnTheFirstCycleOfAnInstance)
{
    store().setString("saveStage2", "stale");
    eventCon& state = makeEventCon([](eventCon& s) {
        s.stage = {"a", "b", "c", "d"};
        // Old values in both the list and the store make the clearing visible: after one pick
        // slots 1 and 2 must be empty, and the saved slot 2 as well.
        s.stageString = {"old0", "old1", "old2", "old3"};
    });
    state.stageSet();
    EXPECT_EQ(state.stageString[1], "");
    EXPECT_EQ(state.stageString[2], "");
    EXPECT_EQ(store().getString("saveStage2"), "");
    EXPECT_EQ(state.i, 4);

    // Three more picks bring the cursor back to 0, so the next call begins a second cycle, which
    // may replace slot 0 only.
    for (int slot = 1; slot < eventCon::slotCount; ++slot) state.stageSet();
    const auto previous = state.stageString;
    ASSERT_EQ(state.startStageN, 0);

    state.stageSet();
    EXPECT_EQ(state.startStageN, 1);
    for (int slot = 1; slot < eventCon::slotCount; ++slot) EXPECT_EQ(state.stageString[slot], previous[slot]);
    EXPECT_EQ(savedSlots(), state.stageString);
}

TEST_F(EventConStageTest, StagePlayRestoresTheSavedSequenceAndFillsItsCursorSlot)
{
    struct Case {
        const char* slot0;
        bool keepsFirstEntry;
    };
    // With "b" in slot 0 the first entry "a" is still free and goes into slot 1. With "a" there it
    // is taken, so slot 1 must get one of the others.
    for (const Case& c : {Case{"b", true}, Case{"a", false}}) {
        auto launch = freshLaunch();
        platform::Store& saved = launch->store();
        // Cursor 1 means that slot 0 is done: "was1" is to be replaced, while "was2" and "was3"
        // must come back from the store unchanged.
        saved.setInt("savestartStageN", 1);
        saved.setString("saveStage0", c.slot0);
        saved.setString("saveStage1", "was1");
        saved.setString("saveStage2", "was2");
        saved.setString("saveStage3", "was3");
        eventCon& state = makeEventCon([](eventCon& s) { s.stage = {"a", "b", "c", "d"}; });

        state.stagePlay();
        EXPECT_EQ(state.stageString[0], c.slot0);
        // A new instance tries the first entry before any draw.
        if (c.keepsFirstEntry) {
            EXPECT_EQ(state.stageString[1], "a");
        }
        EXPECT_NE(state.stageString[1], c.slot0);
        EXPECT_EQ(state.stageString[2], "was2");
        EXPECT_EQ(state.stageString[3], "was3");
        EXPECT_EQ(state.startStageN, 2);
        EXPECT_EQ(saved.getInt("savestartStageN"), 2);
        EXPECT_EQ(saved.getString("saveStage1"), state.stageString[1]);
    }
    world.makeCurrent();
}

TEST_F(EventConStageTest, TooFewDistinctNamesRepeatANameInsteadOfDrawingForever)
{
    // Three entries hold two distinct names, so slots 0 and 1 use up both and the last two picks
    // can only repeat, yet the cursor must still get round to 0.
    eventCon& state = makeEventCon([](eventCon& s) { s.stage = {"a", "a", "b"}; });
    EXPECT_TRUE(logged("2 distinct names"));

    for (int slot = 0; slot < eventCon::slotCount; ++slot) state.stageSet();
    EXPECT_EQ(state.startStageN, 0);
    EXPECT_NE(state.stageString[0], state.stageString[1]);
    // Once every name is taken the candidate of the previous pick stays.
    EXPECT_EQ(state.stageString[2], state.stageString[1]);
    EXPECT_EQ(state.stageString[3], state.stageString[1]);
    EXPECT_TRUE(logged("slot 3 repeats"));
    EXPECT_EQ(savedSlots(), state.stageString);
}

TEST_F(EventConStageTest, AnEmptyListPicksNothingButStillSavesTheSequence)
{
    eventCon& state = makeEventCon([](eventCon& s) { s.stageString = {"k0", "k1", "k2", "k3"}; });
    EXPECT_TRUE(logged("stage is empty"));
    state.stageSet();
    EXPECT_EQ(state.startStageN, 0);
    EXPECT_EQ(state.levelTarget, "");
    // With nothing to pick the cursor does not move and its key is never written, although the
    // four slots are saved as they stand.
    EXPECT_FALSE(store().hasKey("savestartStageN"));
    EXPECT_EQ(savedSlots(), (std::vector<std::string>{"k0", "k1", "k2", "k3"}));
}

TEST_F(EventConStageTest, OutOfRangeCursorsAndShortSlotListsAreSafe)
{
    eventCon& state = makeEventCon([](eventCon& s) {
        s.stage = {"a", "b", "c", "d"};
        // One slot instead of four: creation has to lengthen the list before anything indexes it
        // by the cursor.
        s.stageString = {"x"};
    });
    EXPECT_TRUE(logged("stageString holds 1 slots"));
    ASSERT_EQ(state.stageString.size(), 4u);

    // A scene or script may set the index and the cursor to anything.
    state.stageN = 99;
    state.startStageN = 1;
    state.stageSet();
    EXPECT_GE(state.stageN, 0);
    EXPECT_LT(state.stageN, 4);
    EXPECT_NE(state.stageString[1], "x");

    // The last slot is 3, so with cursor 7 the call must change neither the list nor the cursor.
    state.startStageN = 7;
    const auto before = state.stageString;
    state.stageSet();
    EXPECT_EQ(state.stageString, before);
    EXPECT_EQ(state.startStageN, 7);
}

} // namespace
