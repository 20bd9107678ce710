// Enemy contacts, the blink, the knock-out, leaving the view and heart pick-ups.

#include "player/ContactFixture.hpp"
#include "player/miniItems.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/settings/DesktopSettings.hpp"
#include "support/TempDir.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>

using namespace platform;
using player_test::ContactTest;

namespace {

struct AfterHit {
    int shown;
    int heartN;
    float diffN;
    bool knockedOut;
};

} // namespace

TEST_F(ContactTest, ThreeHeartsAreLostInOrderAndTheThirdKnocksOut)
{
    MoveByPad& player = playerWithHearts(2);
    ASSERT_EQ(shownHearts(), 3);
    const AfterHit expected[] = {{2, 1, -0.5f, false}, {1, 0, -1.0f, false}, {0, 0, -1.5f, true}};
    for (const AfterHit& step : expected) {
        touch(player, enemy());
        frames();
        EXPECT_EQ(shownHearts(), step.shown);
        EXPECT_EQ(state().heartN, step.heartN);
        EXPECT_FLOAT_EQ(state().diffN, step.diffN);
        EXPECT_EQ(player.isSequenceRunning("kkyac"), step.knockedOut);
        EXPECT_EQ(player.isSequenceRunning("hited"), !step.knockedOut);
        if (!step.knockedOut) waitOutBlink();
    }
    frames(40);  // the run is counted after the half second of standstill
    EXPECT_EQ(state().playCount, 1);
    EXPECT_EQ(world.store().getInt("flowerN"), state().flowerN);
}

TEST_F(ContactTest, AWingHitCostsNoHeartUsesTheWingAndStillBlinks)
{
    world.store().setString("cha0", "001");
    MoveByPad& player = playerWithHearts(0);
    SceneObject* wing = player.object().findChild("itms/2");
    wing->add<miniItems>();
    ASSERT_TRUE(wing->activeSelf());
    touch(player, enemy());
    frames();
    EXPECT_EQ(shownHearts(), 1);
    EXPECT_EQ(state().diffN, 0);
    EXPECT_FALSE(wing->activeSelf()) << "used up";
    EXPECT_EQ(world.store().getString("cha0"), "000");
    EXPECT_FALSE(player.hitok);
    EXPECT_FALSE(player.isSequenceRunning("kkyac"));
    waitOutBlink();
    EXPECT_TRUE(player.hitok);
    EXPECT_FALSE(player.wig);
    EXPECT_EQ(player.object().layer(), 10);
}

TEST_F(ContactTest, ContactsDuringTheBlinkDoNothing)
{
    MoveByPad& player = playerWithHearts(2);
    touch(player, enemy());
    frames(10);
    EXPECT_EQ(player.object().layer(), 27);
    touch(player, enemy());
    frames();
    EXPECT_EQ(shownHearts(), 2);
    EXPECT_EQ(state().heartN, 1);
    EXPECT_FLOAT_EQ(state().diffN, -0.5f);
}

TEST_F(ContactTest, DiffStaysAtItsLowestAfterTheSixthLostHeart)
{
    MoveByPad& player = playerWithHearts(7);
    for (int hit = 0; hit < 7; ++hit) {
        touch(player, enemy());
        frames();
        waitOutBlink();
    }
    EXPECT_EQ(shownHearts(), 1);
    EXPECT_FLOAT_EQ(state().diffN, -2.5f);
}

// The lethal hit's heart is still found until the frame ends; a second lethal
// contact in a later physics step of the same frame, or the leave-view check,
// must not count the run again.
TEST_F(ContactTest, TwoLethalContactsInOneFrameCountOneRun)
{
    MoveByPad& player = playerWithHearts(0);
    score->score = 30;
    touch(player, enemy());
    touch(player, enemy());
    player.object().setPosition({-20, 0, 0});
    player.onLeftView();
    frames(40);
    EXPECT_EQ(state().playCount, 1);
    EXPECT_EQ(state().playTotalCount, 1);
    EXPECT_EQ(state().scrp, 30);
}

// After a knock-out by leaving the view the hearts stay until the result
// screen; tumbling back into view and out again must not count a second run.
TEST_F(ContactTest, LeavingTheViewTwiceBeforeTheResultScreenCountsOneRun)
{
    MoveByPad& player = playerWithHearts(1);
    player.object().setPosition({-20, 0, 0});
    player.onLeftView();
    frames(30);
    player.onLeftView();
    frames(40);
    EXPECT_EQ(state().playCount, 1);
    EXPECT_EQ(state().playTotalCount, 1);
}

TEST_F(ContactTest, TheKnockOutStandsStillThenOpensTheResultScreenOnce)
{
    MoveByPad& player = playerWithHearts(0);
    touch(player, enemy());
    EXPECT_EQ(world.time().timeScale(), 0);
    frames(26);  // half a second of real time, then time scale 1
    EXPECT_EQ(world.time().timeScale(), 1);
    EXPECT_EQ(player.object().layer(), 31);
    EXPECT_FALSE(resultShown());
    frames(110);  // two seconds of play at time scale 1
    EXPECT_TRUE(resultShown());
}

TEST_F(ContactTest, NoResultScreenWhenOneIsAlreadyShowing)
{
    MoveByPad& player = playerWithHearts(0);
    world.createObject("result");
    touch(player, enemy());
    frames(150);
    EXPECT_FALSE(resultShown());
}

namespace {
struct LeaveCase {
    const char* name;
    bool blinking;
    bool heartsRemoved;
    bool knockedOut;
};
class PlayerLeaveViewTest : public ContactTest, public ::testing::WithParamInterface<LeaveCase> {};
} // namespace

TEST_P(PlayerLeaveViewTest, KnocksOutOnlyWithHeartsLeftAndNotBlinking)
{
    const LeaveCase& c = GetParam();
    MoveByPad& player = playerWithHearts(1);
    if (c.blinking) touch(player, enemy());
    if (c.heartsRemoved) {
        for (UiImage* image : row.getAllInChildren<UiImage>()) world.destroy(image->object());
    }
    frames();
    player.object().setPosition({-20, 0, 0});  // left of the camera's left edge
    player.onLeftView();
    EXPECT_EQ(player.isSequenceRunning("kkyac"), c.knockedOut);
    frames(40);
    EXPECT_EQ(state().playCount, c.knockedOut ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerLeaveViewTest,
                         ::testing::Values(LeaveCase{"inPlay", false, false, true},
                                           LeaveCase{"blinking", true, false, false},
                                           LeaveCase{"afterResultScreen", false, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ContactTest, LeavingTheViewOnTheRightDoesNothing)
{
    MoveByPad& player = playerWithHearts(0);
    player.object().setPosition({20, 0, 0});
    player.onLeftView();
    EXPECT_FALSE(player.isSequenceRunning("kkyac"));
}

// The saved count is what a continue restores, so a pick-up must leave it.
TEST_F(ContactTest, AHeartPickUpAddsAHeartForThisAttemptOnly)
{
    world.store().setInt("heartN", 1);
    MoveByPad& player = playerWithHearts(1);
    auto& pickup = world.createObject("hp");
    pickup.setTag("hp");
    touch(player, pickup);
    frames();
    EXPECT_EQ(state().heartN, 2);
    EXPECT_EQ(shownHearts(), 3);
    EXPECT_EQ(world.find("hp"), nullptr);
    EXPECT_EQ(world.store().getInt("heartN"), 1);
}

namespace {

// A worn hat meets an enemy while the knocked-out character tumbles through
// the course: the item's blink must leave the fall's layer.
TEST_F(ContactTest, AnItemHitDuringTheKnockOutFallKeepsTheFallsLayer)
{
    world.store().setString("cha0", "100");
    MoveByPad& player = playerWithHearts(0);
    touch(player, enemy());
    frames(40);  // half a real second of stillness, then the fall
    ASSERT_EQ(player.object().layer(), 31);
    player.startSequence(player.hited(), "hited");
    EXPECT_EQ(player.object().layer(), 31);
    waitOutBlink();
    EXPECT_EQ(player.object().layer(), 31);
}

} // namespace

// The desktop settings' no-damage assist and reduced flashing.
class DesktopAssistTest : public ContactTest {
protected:
    std::filesystem::path dir = testing_support::tempDir("veskelin-assist-hit");
    std::unique_ptr<DesktopSettings> settings;
    DesktopAssistTest()
    {
        std::filesystem::remove_all(dir);
        settings = std::make_unique<DesktopSettings>(world, dir);
        world.addSubsystem(*settings);
    }
    ~DesktopAssistTest() override
    {
        world.removeSubsystem(*settings);
        std::filesystem::remove_all(dir);
    }
    bool spritesShown(MoveByPad& player)
    {
        for (SpriteRenderer* s : player.object().getAllInChildren<SpriteRenderer>()) {
            if (!s->enabled()) return false;
        }
        return true;
    }
};

TEST_F(DesktopAssistTest, WithNoDamageAnEnemyIsFeltButCostsNoHeart)
{
    settings->setAssistNoDamage(true);
    MoveByPad& player = playerWithHearts(0);
    touch(player, enemy());
    frames();
    EXPECT_EQ(shownHearts(), 1);
    EXPECT_FLOAT_EQ(state().diffN, 0);
    EXPECT_TRUE(player.isSequenceRunning("hited")) << "the blink and its safe time still run";
    EXPECT_FALSE(player.isSequenceRunning("kkyac"));
}

TEST_F(DesktopAssistTest, ReducedFlashingKeepsTheCharacterInSightThroughTheBlink)
{
    MoveByPad& player = playerWithHearts(2);
    player.object().add<SpriteRenderer>();
    touch(player, enemy());
    frames(2);
    EXPECT_FALSE(spritesShown(player)) << "the usual blink hides it";
    waitOutBlink();
    settings->setReducedFlashing(true);
    touch(player, enemy());
    for (int i = 0; i < 10; ++i) {
        frames(3);
        EXPECT_TRUE(spritesShown(player)) << "frame " << i * 3;
    }
    EXPECT_TRUE(player.isSequenceRunning("hited"));
}
