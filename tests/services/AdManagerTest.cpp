/*
 * Runs the ad manager against a local ad service with one-second videos, from the load request
 * through watching to the reward and the next request. The asked name, kept in bName, decides what
 * a watched video pays; the shared state and the store show the result. Buttons with
 * netAdCall_vesk are tested with it, since they follow whether a video is loaded. The service must
 * be registered before the manager is created, because the manager asks for its first video while
 * setting up.
 */
#include "core/eventCon.hpp"
#include "platform/services/LocalAds.hpp"
#include "platform/services/PromoVideo.hpp"
#include "platform/ui/LocalizedText.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiButton.hpp"
#include "services/AdManager.hpp"
#include "services/netAdCall_vesk.hpp"
#include "support/TestWorld.hpp"

#include <algorithm>
#include <string>
#include <vector>

using namespace platform;

namespace {

class AdManagerTest : public testing_support::WorldTest {
protected:
    LocalAds ads{world};
    eventCon& state = world.createObject("gameState").add<eventCon>();

    AdManagerTest()
    {
        world.addSubsystem(ads);
        world.services().rewardVideo = &ads;
        ads.setVideoSeconds(1);
    }

    AdManager& manager()
    {
        auto& made = world.createObject("Admanager").add<AdManager>();
        frames(2);  // set-up, then the load's answer
        return made;
    }

    // The promo's countdown and its closing, with room to spare.
    void watchToTheEnd() { frames(50 * 3); }

    // Matches a whole line, so a message with extra text around it does not count. Tests that know
    // only part of a line search for it themselves.
    bool logged(const std::string& line) const
    {
        const auto& lines = log().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(AdManagerTest, AFlowerRewardSavesAtOnceAndCountsUpInRealSecondsWhilePaused)
{
    auto& counter = world.createObject("coinN").add<Text>();
    counter.value = "40";
    state.flowerN = 40;
    AdManager& ads_ = manager();
    // With game time stopped, a count-up that waited in game time would never move, so the rising
    // counter proves that the steps use real time.
    world.time().setTimeScale(0);
    ads_.bName = "rewardAd";
    // Calls the payout directly, without a video. The store and the state hold the full 40 + 5 =
    // 45 at once; only the number on screen takes its time.
    ads_.bosang();
    EXPECT_EQ(world.store().getInt("flowerN"), 45);
    EXPECT_EQ(state.flowerN, 45);
    EXPECT_EQ(ads_.amoun, 5);
    EXPECT_EQ(state.rwdView, 1);
    // The counter rises at 0.5, 0.7, 0.9, 1.1 and 1.3 s; sampled between steps.
    const std::pair<int, const char*> samples[] = {{24, "40"}, {27, "41"}, {37, "42"}, {47, "43"}, {57, "44"}, {67, "45"}, {100, "45"}};
    int done = 0;
    for (const auto& [frame, shown] : samples) {
        // The samples are absolute frame numbers, so only the difference from the last one is
        // stepped: 24, then 3, then 10.
        frames(frame - done);
        done = frame;
        EXPECT_EQ(counter.value, shown) << "after frame " << frame;
    }
}

// The counter's text is read back at every step: a text that is no number
// counts from 0 with a log line, and never stops the reward.
TEST_F(AdManagerTest, AFlowerCounterShowingNoNumberCountsUpFromZeroAndIsLogged)
{
    auto& counter = world.createObject("coinN").add<Text>();
    counter.value = "forty";
    AdManager& ads_ = manager();
    ads_.bName = "rewardAd";
    ads_.bosang();
    frames(100);
    EXPECT_EQ(counter.value, "5");
    EXPECT_TRUE(std::any_of(log().lines().begin(), log().lines().end(),
                            [](const std::string& l) { return l.find("\"forty\", not a number") != std::string::npos; }));
}

// Reward item names are made from the asked name: only plain template names.
TEST_F(AdManagerTest, ARewardItemNameWithAPathIsRefused)
{
    world.createTemplate("rr_gem");
    AdManager& ads_ = manager();
    // Each name holds a path separator and must create nothing, while the plain "gemA" below finds
    // the template "rr_gem".
    for (const char* asked : {"../gemA", "a/bA", "a\\bA"}) {
        ads_.startSequence(ads_.bosangEft(asked));
        frames(2);
        EXPECT_EQ(world.find("objitemui"), nullptr) << asked;
        EXPECT_TRUE(std::any_of(log().lines().begin(), log().lines().end(),
                                [](const std::string& l) { return l.find("is not a template name") != std::string::npos; }))
            << asked;
    }
    ads_.startSequence(ads_.bosangEft("gemA"));
    frames(2);
    EXPECT_NE(world.find("objitemui"), nullptr) << "a plain name is shown";
}

TEST_F(AdManagerTest, GrantsFollowTheAskedNameWhenTheVideoIsWatched)
{
    struct Case {
        const char* name;
        int flowers;
        float timeScale;
    };
    // Two names pay five flowers. "continueAd" pays none, but leaves time stopped and hides the
    // objects tagged uiAutoX. An unknown name pays nothing, yet the watched video is still counted
    // in rwdView.
    const Case cases[] = {{"rewardAd", 5, 20}, {"inters30", 5, 20}, {"continueAd", 0, 0}, {"somethingElse", 0, 20}};
    for (const Case& c : cases) {
        // A new service for each case, so that no loaded video or event carries over. It lives
        // only for this pass of the loop, which is why the manager is destroyed and the service
        // taken out of the world before the pass ends.
        LocalAds fresh(world);
        world.addSubsystem(fresh);
        fresh.setVideoSeconds(1);
        world.services().rewardVideo = &fresh;
        state.flowerN = 0;
        state.rwdView = 0;
        world.time().setTimeScale(20);
        auto& hidden = world.createObject("autoUi");
        hidden.setTag("uiAutoX");
        AdManager& made = manager();
        made.rewardShow(c.name);
        watchToTheEnd();
        EXPECT_EQ(state.flowerN, c.flowers) << c.name;
        EXPECT_EQ(state.rwdView, 1) << c.name << ": every granted video counts";
        EXPECT_EQ(world.time().timeScale(), c.timeScale) << c.name;
        EXPECT_EQ(hidden.activeSelf(), std::string(c.name) != "continueAd") << c.name;
        EXPECT_TRUE(fresh.isLoaded()) << c.name << ": the next video is asked for after closed";
        world.destroy(made.object());
        world.destroy(hidden);
        frames();
        world.removeSubsystem(fresh);
    }
}

TEST_F(AdManagerTest, EveryNetworkEventWritesItsLogLine)
{
    AdManager& made = manager();
    made.rewardShow("rewardAd");
    watchToTheEnd();
    for (const char* line : {"HandleRewardBasedVideoLoaded event received", "HandleRewardBasedVideoOpened event received",
                             "HandleRewardBasedVideoStarted event received", "User rewarded with: 10 coins",
                             "HandleRewardBasedVideoClosed event received"}) {
        EXPECT_TRUE(logged(line)) << line;
    }
    // True again after the close, because the manager has already asked for the next video.
    EXPECT_TRUE(made.rewardRequesting);
}

TEST_F(AdManagerTest, WithNoVideoReadyTheRestartsAskShowsTheNotReadyMessage)
{
    // Set before the manager exists, so that its very first request already fails.
    ads.setPrimaryFill(AdFill::NoVideo);
    auto& top = world.createObject("CanvasTop");
    auto& panel = world.createObject("message_sm", &top);
    panel.setActive(false);
    auto& message = world.createObject("messageText", &panel);
    message.add<Text>();
    auto& key = message.add<LocalizedText>();
    AdManager& made = manager();
    EXPECT_TRUE(logged("Rewarded video ad failed to load: No fill"));
    made.rewardShow("inters30");
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(key.key, "^nreadyAd");
    // The name is stored even though no video could be shown.
    EXPECT_EQ(made.bName, "inters30");
}

TEST_F(AdManagerTest, AButtonTurnsOnOnlyWithALoadedVideoAndOffWhenPressed)
{
    AdManager& made = manager();
    auto& canvas = world.createObject("Canvas");
    auto& buttonObject = world.createObject("rewardAd", &canvas);
    // Inactive while its parts are added, and not interactable, so that showing the object is what
    // makes netAdCall_vesk look for a loaded video and turn the button on.
    buttonObject.setActive(false);
    auto& button = buttonObject.add<UiButton>();
    button.interactable = false;
    buttonObject.add<netAdCall_vesk>();
    buttonObject.setActive(true);
    EXPECT_TRUE(button.interactable);
    buttonObject.get<netAdCall_vesk>()->callAd();
    EXPECT_FALSE(button.interactable) << "a second press is impossible";
    EXPECT_EQ(made.bName, "rewardAd");
    EXPECT_NE(world.find(PromoVideo::screenName), nullptr);

    // Shown while the video plays (nothing is loaded): it stays off.
    buttonObject.setActive(false);
    buttonObject.setActive(true);
    EXPECT_FALSE(button.interactable);
    watchToTheEnd();
    EXPECT_TRUE(button.interactable) << "the next video loaded while it shows";
}

TEST_F(AdManagerTest, AButtonShownBeforeTheVideoLoadsTurnsOnWhenItLoadsAndAHiddenOneStaysOff)
{
    auto& made = world.createObject("Admanager").add<AdManager>();
    auto& canvas = world.createObject("Canvas");
    auto& shown = world.createObject("rewardAd", &canvas);
    auto& hidden = world.createObject("rwdBt_heart", &canvas);
    for (SceneObject* object : {&shown, &hidden}) { // shown as the title shows at launch
        object->add<UiButton>().interactable = false;
        object->add<netAdCall_vesk>();
    }
    hidden.setActive(false);
    // The first frame only sets the manager up and sends the request; the answer comes in the
    // second, which is where the visible button turns on.
    frames(1);
    EXPECT_FALSE(shown.get<UiButton>()->interactable) << "nothing loaded yet";
    frames(1);
    ASSERT_TRUE(made.rwdAdLoaded);
    EXPECT_TRUE(shown.get<UiButton>()->interactable);
    EXPECT_FALSE(hidden.get<UiButton>()->interactable);
}

TEST_F(AdManagerTest, ASceneWithOmnDoesNoAdWork)
{
    // An object of this name must be in the scene before the manager sets up: the manager then
    // sends no request and rewardShow returns without storing the name.
    world.createObject("omn");
    AdManager& made = manager();
    EXPECT_FALSE(made.rewardRequesting);
    EXPECT_TRUE(ads.events().empty());
    made.rewardShow("rewardAd");
    EXPECT_EQ(made.bName, "") << "rewardShow does nothing";
}

} // namespace
