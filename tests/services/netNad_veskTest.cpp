/*
 * Checks how rewards from advertisements reach the player's state. The first test calls extHeart
 * directly, with no ad platform at all. The placement tests register a local one, ask for a video
 * by name, and let frames run it to its end or close it early. The result is then read from
 * eventCon, from the offer object and from the events the platform recorded.
 */
#include "core/eventCon.hpp"
#include "platform/services/LocalAds.hpp"
#include "platform/services/PromoVideo.hpp"
#include "services/netNad_vesk.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

namespace {
using HeartGrantTest = testing_support::WorldTest;

TEST_F(HeartGrantTest, ExtHeartAddsAHeartAndAPopUpUnderTheCanvas)
{
    auto& holder = world.createObject("gameState");
    auto& state = holder.add<eventCon>();
    state.heartN = 1;
    auto& canvas = world.createObject("Canvas");
    auto& popup = world.createTemplate("heartAdd");
    auto& ad = world.createObject("netAd");
    // A place away from the origin, so the position check shows that the pop-up took it from this
    // object.
    ad.setPosition({2, 3, 0});
    auto& grant = ad.add<netNad_vesk>();
    grant.htadd = popup.ref();
    grant.extHeart();
    EXPECT_EQ(state.heartN, 2);
    ASSERT_EQ(canvas.childCount(), 1u);
    EXPECT_EQ(canvas.child(0)->name(), "heartAdd(Clone)");
    EXPECT_EQ(canvas.child(0)->position(), (platform::Vec3{2, 3, 0}));

    world.destroy(canvas);
    frames();
    grant.extHeart();  // no canvas: the heart still counts
    EXPECT_EQ(state.heartN, 3);
}

} // namespace

namespace {

class PlacementTest : public testing_support::WorldTest {
protected:
    platform::LocalAds ads{world};
    eventCon& state = world.createObject("gameState").add<eventCon>();
    platform::SceneObject& offer = world.createObject("rwdBt");
    netNad_vesk& grant = world.createObject("netAd").add<netNad_vesk>();

    PlacementTest()
    {
        world.addSubsystem(ads);
        world.services().adPlacements = &ads;
        ads.setVideoSeconds(1);
        state.heartN = 1;
    }

    // Needs a video on screen, as the lookups are not checked for null. Five frames let it appear
    // but not finish, so closing it here counts as leaving early.
    void press()
    {
        frames(5);
        world.find(platform::PromoVideo::screenName)->findChild("shade")->get<platform::PromoVideo>()->close();
    }
};

TEST_F(PlacementTest, OnlyAFinishedVideoGrantsAndBothRewardedNamesShowTheSamePlacement)
{
    struct Case {
        const char* zone;
        platform::AdFill fill;
        bool press;
        int hearts;
        int vad;  // the heart and new run of "rewardedVideo"
        int views;
    };
    // Hearts start at 1. A finished "rewardedVideo2" makes them 3, while a finished
    // "rewardedVideo" leaves them at 1 and sets vad instead. A closed or failed video changes
    // nothing and counts no view.
    const Case cases[] = {{"rewardedVideo2", platform::AdFill::Ready, false, 3, 0, 1},
                          {"rewardedVideo", platform::AdFill::Ready, false, 1, 1, 1},
                          {"rewardedVideo2", platform::AdFill::Ready, true, 1, 0, 0},
                          {"rewardedVideo2", platform::AdFill::FailLoad, false, 1, 0, 0},
                          {"rewardedVideo2", platform::AdFill::NoVideo, false, 1, 0, 0}};
    for (const Case& c : cases) {
        // The rows share one state, grant and offer, so each row puts them back first. The empty
        // zonename lets the NoVideo row show that it was left untouched.
        state.heartN = 1;
        state.vad = 0;
        state.rwdView = 0;
        grant.zonename = "";
        offer.setActive(true);
        ads.setSecondaryFill(c.fill);
        // Events pile up over the rows, so this index finds the first one that belongs to the
        // current row.
        const std::size_t before = ads.events().size();
        grant.ShowRewardedAd(c.zone);
        if (c.press) press();
        frames(150);
        EXPECT_EQ(state.heartN, c.hearts) << c.zone;
        EXPECT_EQ(state.vad, c.vad) << c.zone << " (no restart wall: vad stays set)";
        EXPECT_EQ(state.rwdView, c.views) << c.zone;
        EXPECT_EQ(grant.zonename, c.fill == platform::AdFill::NoVideo ? "" : c.zone) << "a placement not ready leaves zonename";
        EXPECT_EQ(offer.activeSelf(), c.vad == 0) << "the heart reward hides the offer";
        if (c.fill != platform::AdFill::NoVideo) {
            ASSERT_GT(ads.events().size(), before);
            EXPECT_EQ(ads.events()[before].detail, "rewardedVideo") << c.zone;
        }
    }
}

TEST_F(PlacementTest, OtherPlacementsShowNothingAwaited)
{
    grant.ShowRewardedAd("video");
    EXPECT_EQ(world.find(platform::PromoVideo::screenName), nullptr) << "only the rewarded names are shown";
    EXPECT_EQ(grant.zonename, "video");
    grant.showVideo();
    EXPECT_NE(world.find(platform::PromoVideo::screenName), nullptr);
    // Long enough for the video to end, so the unchanged heart count shows that showVideo gives no
    // reward.
    frames(150);
    EXPECT_EQ(state.heartN, 1);
}

} // namespace
