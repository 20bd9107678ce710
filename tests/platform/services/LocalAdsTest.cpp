#include "platform/services/LocalAds.hpp"
#include "platform/services/PromoVideo.hpp"
#include "support/TestWorld.hpp"

#include <string>
#include <vector>

using namespace platform;

namespace {

class LocalAdsTest : public testing_support::WorldTest {
protected:
    LocalAds ads{world};
    std::vector<std::string> heard;

    LocalAdsTest()
    {
        world.addSubsystem(ads);
        // One second is 50 frames of 0.02 s, and the frame counts in the tests below rest on it.
        ads.setVideoSeconds(1);
        RewardVideo::Events events;
        events.loaded = [this] { heard.push_back("loaded"); };
        events.failedToLoad = [this](const std::string& message) { heard.push_back("failedToLoad:" + message); };
        events.opening = [this] { heard.push_back("opening"); };
        events.started = [this] { heard.push_back("started"); };
        events.rewarded = [this](const std::string& type, double amount) {
            // The cast drops the decimals that std::to_string gives a double, so the entry reads
            // "rewarded:coins:10".
            heard.push_back("rewarded:" + type + ":" + std::to_string(static_cast<int>(amount)));
        };
        events.closed = [this] { heard.push_back("closed"); };
        ads.setEvents(events);
    }

    void pressPromo()
    {
        SceneObject* screen = world.find(PromoVideo::screenName);
        // ASSERT_NE returns only from this helper, which must therefore return void. The calling
        // test goes on after such a failure.
        ASSERT_NE(screen, nullptr);
        screen->findChild("shade")->get<PromoVideo>()->onPointerUp();
    }
};

TEST_F(LocalAdsTest, ALoadAnswersInALaterFrameAsItsFillSays)
{
    struct Case {
        AdFill fill;
        const char* heard;
        bool loaded;
    };
    const Case cases[] = {{AdFill::Ready, "loaded", true},
                          {AdFill::NoVideo, "failedToLoad:No fill", false},
                          {AdFill::FailLoad, "failedToLoad:Network error", false}};
    for (const Case& c : cases) {
        LocalAds fresh(world);
        world.addSubsystem(fresh);
        std::vector<std::string> got;
        fresh.setEvents({[&] { got.push_back("loaded"); }, [&](const std::string& m) { got.push_back("failedToLoad:" + m); }});
        fresh.setPrimaryFill(c.fill);
        fresh.load({}, "unit");
        EXPECT_TRUE(got.empty()) << "never inside the call";
        frames();
        EXPECT_EQ(got, std::vector<std::string>{c.heard});
        EXPECT_EQ(fresh.isLoaded(), c.loaded);
        // The instance lives for one pass of the loop while the world lives on, so it has to be
        // unregistered before it goes out of scope.
        world.removeSubsystem(fresh);
    }
}

TEST_F(LocalAdsTest, AVideoWatchedToTheEndRewardsThenClosesAndEmptiesTheSlot)
{
    ads.load({}, "unit");
    frames();
    ads.show();
    EXPECT_NE(world.find(PromoVideo::screenName), nullptr) << "the promo covers the screen at once";
    frames(50 + 5);  // the 1 s countdown
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "started", "rewarded:coins:10"}));
    // closeDelay is in seconds and a second has 50 frames; the extra 5 are slack. The reward comes
    // at the end of the countdown, the closing only after this further delay.
    frames(static_cast<int>(PromoVideo::closeDelay * 50) + 5);
    EXPECT_EQ(heard.back(), "closed");
    EXPECT_FALSE(ads.isLoaded());
    EXPECT_EQ(world.find(PromoVideo::screenName), nullptr);
}

TEST_F(LocalAdsTest, AVideoClosedBeforeTheEndRewardsNothing)
{
    ads.load({}, "unit");
    frames();
    ads.show();
    frames(10);
    pressPromo();
    // The press came after 0.2 s of a 1 s video. Running another 2 s takes the test past the point
    // where a reward would have been given.
    frames(100);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "started", "closed"}));
}

TEST_F(LocalAdsTest, TheVideoRunsOnRealTimeWhileTheGameIsPaused)
{
    world.time().setTimeScale(0);
    ads.load({}, "unit");
    frames();
    ads.show();
    // 60 frames are 1.2 s of real time, enough for the 1 s video, while game time does not move at
    // all.
    frames(60);
    EXPECT_EQ(heard.back(), "rewarded:coins:10");
}

TEST_F(LocalAdsTest, PlacementsEndAsTheirFillAndThePlayerSay)
{
    struct Case {
        AdFill fill;
        bool press;
        bool ready;
        const char* result;  // nullptr: nothing is shown
    };
    // A placement set to FailLoad still reports ready and fails only when shown. With NoVideo it
    // is not ready, and showing it never calls back.
    const Case cases[] = {{AdFill::Ready, false, true, "Finished"},
                          {AdFill::Ready, true, true, "Skipped"},
                          {AdFill::FailLoad, false, true, "Failed"},
                          {AdFill::NoVideo, false, false, nullptr}};
    for (const Case& c : cases) {
        ads.setSecondaryFill(c.fill);
        EXPECT_EQ(ads.isReady("rewardedVideo"), c.ready);
        std::vector<ShowResult> results;
        ads.show("rewardedVideo", [&](ShowResult r) { results.push_back(r); });
        EXPECT_TRUE(results.empty()) << "never inside the call";
        if (c.press) {
            frames(5);
            pressPromo();
        }
        frames(150);
        if (!c.result) {
            EXPECT_TRUE(results.empty());
            continue;
        }
        ASSERT_EQ(results.size(), 1u);
        // All cases share one ads object and its event list grows, so the last entry is the one
        // that belongs to this case.
        EXPECT_EQ(ads.events().back().event, c.result);
    }
}

} // namespace
