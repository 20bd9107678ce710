/*
 * Follows DTsave from the fields of an eventCon to the store, the leaderboards and the analytics
 * provider. The tests set fields after makeEventCon, since creating the state loads them from the
 * store, then save and read the store back. The stored best score and distance only move upwards,
 * and a leaderboard gets a post only when its record rises. The store reaches the disk only while
 * an active "title" object exists; until then the new values wait in memory.
 */
#include "core/EventConFixture.hpp"
#include "services/GameServiceIds.hpp"
#include "support/TempDir.hpp"

#include <filesystem>

namespace {

using core_test::EventConTest;
using core_test::FakeText;

TEST_F(EventConTest, SaveWritesTheCountersVolumesAndFlowers)
{
    eventCon& state = makeEventCon();
    state.playTotalCount = 31;
    state.gameStartCount = 8;
    state.miniN = 2;
    state.musicvol = -12.5f;
    state.soundvol = -3.0f;
    state.flowerN = 77;
    state.heartN = 4;  // written by the Parts that change it, not here

    state.DTsave();
    EXPECT_EQ(store().getInt("PSTCount"), 31);
    EXPECT_EQ(store().getInt("GCount"), 8);
    EXPECT_EQ(store().getInt("miniN"), 2);
    EXPECT_FLOAT_EQ(store().getFloat("musicVol"), -12.5f);
    EXPECT_FLOAT_EQ(store().getFloat("soundVol"), -3.0f);
    EXPECT_EQ(store().getInt("flowerN"), 77);
    EXPECT_FALSE(store().hasKey("heartN"));
}

TEST_F(EventConTest, SaveTurnsWholeHundredsOfScoreIntoDistance)
{
    struct Case {
        int scrp, km, storedKm;
        int scrpAfter, kmAfter, storedAfter;
        bool reported;
    };
    // The step takes (scrp - 1) / 100 whole hundreds, so 1 to 100 points remain. 250 gives 2,
    // leaving 50 and raising km from 2 to 4, while 200 gives only 1 and leaves 100. In the last
    // row 21474836 hundreds leave 47, and km would pass INT_MAX, so it is held there.
    const Case cases[] = {
        {100, 5, 0, 100, 5, 0, false},  // at 100 the step, comparison included, is skipped
        {101, 5, 5, 1, 6, 6, true},
        {200, 0, 3, 100, 1, 3, false},  // the new distance does not beat the stored one
        {250, 2, 0, 50, 4, 4, true},
        // A sum at INT_MAX: one step, and the distance stops at its limit.
        {2147483647, 2147483600, 0, 47, 2147483647, 2147483647, true},
    };
    const std::string longRunner = tamrel::veskelin::leaderboard_long_runner;
    makeStarter();
    eventCon& state = makeEventCon();
    for (const Case& c : cases) {
        // One state, store and recorder serve all rows, so each row sets its own start values and
        // drops the posts of the row before.
        gameServices.leaderboards.clear();
        store().setInt("km", c.storedKm);
        state.scrp = c.scrp;
        state.km = c.km;
        state.DTsave();
        EXPECT_EQ(state.scrp, c.scrpAfter) << "scrp " << c.scrp;
        EXPECT_EQ(state.km, c.kmAfter) << "scrp " << c.scrp;
        EXPECT_EQ(store().getInt("km"), c.storedAfter) << "scrp " << c.scrp;
        EXPECT_EQ(gameServices.leaderboards, c.reported ? std::vector<std::string>{longRunner} : std::vector<std::string>{})
            << "scrp " << c.scrp;
    }
}

TEST_F(EventConTest, SaveRaisesTheDefaultBestScoreWhateverTheMode)
{
    store().setInt("Bscore", 300);
    store().setInt("BscoreS", 900);
    makeStarter();
    // This mode loads the best from BscoreS, but the save compares it with Bscore: 900 beats 300,
    // so Bscore rises and BscoreS stays as it was.
    eventCon& state = makeEventCon([](eventCon& s) { s.gameMode = "surv"; });
    ASSERT_EQ(state.Bscore, 900);

    state.DTsave();
    EXPECT_EQ(store().getInt("Bscore"), 900);
    EXPECT_EQ(store().getInt("BscoreS"), 900);
    EXPECT_EQ(gameServices.leaderboards, std::vector<std::string>{tamrel::veskelin::leaderboard_runners_high});

    // The second save finds 900 already stored, so it has nothing to raise and posts nothing.
    gameServices.leaderboards.clear();
    state.DTsave();
    EXPECT_TRUE(gameServices.leaderboards.empty());
}

// The saved best is the floor of every save: an in-memory best below it is
// never written back, and nothing is reported.
TEST_F(EventConTest, SaveNeverWritesALowerBestBack)
{
    store().setInt("Bscore", 500);
    makeStarter();
    eventCon& state = makeEventCon();
    ASSERT_EQ(state.Bscore, 500);
    state.raiseBest(20);
    EXPECT_EQ(state.Bscore, 500) << "a lower score does not lower the best";
    state.Bscore = 20;  // as a path that wrote the field directly would
    state.DTsave();
    EXPECT_EQ(store().getInt("Bscore"), 500);
    EXPECT_TRUE(gameServices.leaderboards.empty());
}

TEST_F(EventConTest, SaveWithoutAStarterStillWritesTheRecords)
{
    eventCon& state = makeEventCon();
    state.Bscore = 50;
    // 150 points hold one whole hundred, so km becomes 1, which beats the 0 of a key that was
    // never saved.
    state.scrp = 150;
    state.DTsave();
    EXPECT_EQ(store().getInt("Bscore"), 50);
    EXPECT_EQ(store().getInt("km"), 1);
    EXPECT_TRUE(logged("eventCon: expected object \"starter\" is missing"));
}

TEST_F(EventConTest, SaveFlushesTheStoreOnlyWhileTheTitleIsUp)
{
    const auto folder = testing_support::tempDir("veskelin-eventCon-flush");
    // A settings file left by an earlier run would make the check that none exists yet fail.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Swapped in before the state is made, so what it loads and saves goes through this
    // file-backed store.
    world.setStore(std::make_unique<platform::Store>(folder / "settings.json"));
    eventCon& state = makeEventCon();

    state.DTsave();
    EXPECT_TRUE(store().dirty());
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.json"));

    platform::SceneObject& title = world.createObject("title");
    // A title that exists but is hidden counts the same as none: the save stays in memory.
    title.setActive(false);
    state.DTsave();
    EXPECT_TRUE(store().dirty());

    title.setActive(true);
    state.DTsave();
    EXPECT_FALSE(store().dirty());
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.json"));
    std::filesystem::remove_all(folder);
}

TEST_F(EventConTest, SaveLogsTheUsageSummaryWithItsSevenParametersInOrder)
{
    // The "clear" parameter comes from this key and not from a field set in the test. Note also
    // that topStageN is filled from minilang.
    store().setInt("clearN", 2);
    eventCon& state = makeEventCon();
    state.gameStartCount = 5;
    state.playTotalCount = 40;
    state.playCount = 3;
    state.minilang = 6;
    state.Bscore = 1234;
    state.flowerN = 88;

    state.DTsave();
    ASSERT_EQ(analytics.events().size(), 1u);
    const platform::AnalyticsEvent& event = analytics.events().front();
    EXPECT_EQ(event.name, "select_content");
    const platform::AnalyticsParams expected{{"appOnCount", 5}, {"totalPlay", 40}, {"playCount", 3}, {"topStageN", 6},
                                             {"BestScore", 1234}, {"flowerN", 88}, {"clear", 2}};
    EXPECT_EQ(event.params, expected);

    // Without a provider the summary goes nowhere and the save still happens.
    world.services().analytics = nullptr;
    // Changed so that the stored 89 proves the second save ran, while the event count stays at 1.
    state.flowerN = 89;
    state.DTsave();
    EXPECT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(store().getInt("flowerN"), 89);
}

TEST_F(EventConTest, QuitLiftsTheFrameRateCapThenSaves)
{
    eventCon& state = makeEventCon();
    // The frames run first so that the cap of 50 is in place; without it the test would have
    // nothing to lift.
    frames();
    state.flowerN = 12;
    state.gameStartCount = 3;
    ASSERT_EQ(world.time().targetFrameRate(), 50);

    world.applicationQuit();
    EXPECT_EQ(world.time().targetFrameRate(), -1);
    EXPECT_EQ(store().getInt("flowerN"), 12);
    EXPECT_EQ(store().getInt("GCount"), 3);
    // A single event shows that quitting saved exactly once.
    EXPECT_EQ(analytics.events().size(), 1u);
}

} // namespace
