// The player's health in the bug battle: damage by kind, the repeat period,
// the bar, healing and the game over.

#include "bugmode/BugModeFixture.hpp"

#include "platform/physics3d/BoxCollider3D.hpp"

#include <algorithm>
#include <cmath>
#include "support/CaseNames.hpp"

using namespace platform;
using bugmode_test::BugModeTest;

namespace {

// Checks the player's health in the bug battle by handing it contacts, stepping time in 0.02 s
// frames and comparing health, bar, outline, camera and copied effects with worked values. Each
// test wakes the player through livePlayer, after placing whatever is to be found on waking, such
// as the ginseng button or the ad flag. The damage falls some time after the contact, once a shake
// is over, so tests run frames before they read health. No contact counts in the first two seconds
// of game time, so hits that should count come later than that.
struct HitCase {
    const char* name;
    const char* tag;
    float damage;  // 0: not counted
    bool shakes;
    const char* effect;  // the template copied at the other object, or ""
};

class HitTest : public BugModeTest, public ::testing::WithParamInterface<HitCase> {};

} // namespace

TEST_P(HitTest, CostsItsDamageAfterTheShakeAndPlacesItsEffect)
{
    const HitCase& c = GetParam();
    bugPlayerHealth& h = livePlayer();
    h.bugHurt = effect("bugHurt");
    h.bugHurtBig = effect("bugHurtBig");
    h.bugHurtRb = effect("bugHurtRb");
    // Sharing one template makes the copy's name the same whichever of the two is drawn.
    h.bugHurtRb0 = h.bugHurtRb;  // either of the two, by chance
    h.hurtef = effect("hurtef");
    // Far above the largest damage of 30, so that no case slides into the game over.
    h.health = 100;
    seconds(2.1);  // past the repeat period after game time 0
    SceneObject& bug = other(c.name, c.tag, {-5, -2, 0});
    touch(h, bug);

    bool cameraMoved = false;
    for (int f = 0; f < 30; ++f) {
        // Looks at the camera only while health is untouched, which shows that the shake comes
        // before the damage.
        if (h.health == 100) cameraMoved |= camera.position() != cameraAt;
        frames();
    }
    EXPECT_FLOAT_EQ(h.health, 100 - c.damage);
    EXPECT_EQ(cameraMoved, c.shakes);
    EXPECT_EQ(camera.position(), cameraAt) << "the camera returns to its rest position";
    EXPECT_EQ(copiesOf("hurtef"), c.damage > 0 ? 1 : 0);
    if (*c.effect) {
        ASSERT_EQ(copiesOf(c.effect), 1);
        EXPECT_EQ(world.find(std::string(c.effect) + "(Clone)")->position(), bug.position());
    }
    // What one hit changes must be back at rest afterwards, or it would carry over into the next.
    EXPECT_EQ(h.damageAmount, 10);
    EXPECT_EQ(h.bss + h.bbg, 0);
}

// The tag decides whether a contact counts and which effect is copied, while the name BomBug sets
// the damage to 30. So BomBug tagged mBoss costs 30 instead of 20 but still shows bugHurtRb, and
// untagged it costs nothing.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HitTest,
    ::testing::Values(HitCase{"bossBugHulk(Clone)", "Boss", 30, true, "bugHurtBig"},
                      HitCase{"bossBugHulkMid(Clone)", "mBoss", 20, true, "bugHurtRb"},
                      HitCase{"bug(Clone)", "Enemy", 10, false, "bugHurt"},
                      HitCase{"BomBug(Clone)", "Enemy", 30, true, "bugHurt"},
                      HitCase{"BomBug", "mBoss", 30, true, "bugHurtRb"},
                      HitCase{"BomBug(Clone)", "Untagged", 0, false, ""},
                      HitCase{"ground", "_hurdle", 0, false, ""}), testing_support::caseName);

TEST_F(BugModeTest, TheLargeBossBitesWithTheScenesBossDamageAndABombBugKeepsItsOwn)
{
    bugPlayerHealth& h = livePlayer();
    h.health = 20;
    // Replaces the large boss's usual 30: 20 - 8 = 12. The bomb bug ignores it: 12 - 30 = -18.
    h.bossDamage = 8;
    seconds(2.5);
    touch(h, other("bossBugHulk(Clone)", "Boss"));
    seconds(1);
    EXPECT_EQ(h.health, 12) << "the start health outlasts a bite";
    seconds(1.5);
    touch(h, other("BomBug", "Boss"));
    seconds(1);
    EXPECT_EQ(h.health, -18) << "a bomb bug's blast is 30 whatever the tag";
}

TEST_F(BugModeTest, ContactsWithinTwoSecondsOfACountedHitAreIgnored)
{
    bugPlayerHealth& h = livePlayer();
    h.health = 100;
    SceneObject& boss = other("bossBugHulk(Clone)", "Boss");
    touch(h, boss);
    seconds(1);
    EXPECT_EQ(h.health, 100) << "nothing counts in the first two seconds of game time";

    // The contacts fall at about 2.5, 4 and 5 s. The first counts, the second is ignored, and the
    // third counts although only 1 s has passed since the second: an ignored contact doesn't
    // restart the period.
    seconds(1.5);
    touch(h, boss);
    seconds(1.5);
    touch(h, boss);
    seconds(1);
    EXPECT_EQ(h.health, 70) << "the contact 1.5 s later is ignored";
    touch(h, boss);
    seconds(1);
    EXPECT_EQ(h.health, 40) << "one 2.5 s after the counted hit costs again";
}

TEST_F(BugModeTest, TheBarIsHealthTimesAHundredthOfItsWidthWhateverTheMaximum)
{
    bugPlayerHealth& h = livePlayer();
    EXPECT_EQ(h.health, 20);
    EXPECT_EQ(h.maxHp, 30) << "the ad bonus is on by default";
    // Width is 10 x health / 100, so 20 health gives 2 although the maximum is 30. Were the
    // maximum used, the bar would be two thirds full.
    EXPECT_FLOAT_EQ(bar.localScale().x, barWidth * 0.2f);
    h.health = 7.5f;
    h.UpdateHealthBar();
    EXPECT_EQ(bar.localScale(), (Vec3{barWidth * 0.075f, 1, 1}));
    h.health = -4;
    h.UpdateHealthBar();
    // Negative health is held at width 0, since a negative scale would mirror the bar.
    EXPECT_EQ(bar.localScale(), (Vec3{0, 1, 1}));
}

// Ginseng outranks the ad bonus: with it the maximum is 53 whether adCheck is set or not. Without
// it the bonus decides between 30 and 20.
struct CapCase {
    bool ginseng;
    bool adCheck;
    float maxHp;
    const char* outline;
};
class CapTest : public BugModeTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(CapTest, TheItemInPlaySetsTheMaximumAndTheOutline)
{
    // Has to exist before livePlayer, which is when the maximum and the outline are chosen.
    if (GetParam().ginseng) world.createObject("storeItemButtonkorinsam");
    state().adCheck = GetParam().adCheck;
    bugPlayerHealth& h = livePlayer();
    EXPECT_EQ(h.maxHp, GetParam().maxHp);
    EXPECT_EQ(outline.get<SpriteRenderer>()->sprite().name, GetParam().outline);
}

INSTANTIATE_TEST_SUITE_P(Items, CapTest,
                         ::testing::Values(CapCase{true, true, 53, "box53"}, CapCase{true, false, 53, "box53"},
                                           CapCase{false, true, 30, "box30"}, CapCase{false, false, 20, "box20"}), testing_support::caseName);

TEST_F(BugModeTest, GinsengHealsOneEveryTenSecondsUpTo53AndPulsesTheBar)
{
    world.createObject("storeItemButtonkorinsam");
    bugPlayerHealth& h = livePlayer();
    // Starts at 20 and gains the first point in the waking frame.
    EXPECT_EQ(h.health, 21) << "the first step comes at once";
    SpriteRenderer& renderer = *bar.get<SpriteRenderer>();
    bool dimmed = false;
    for (int f = 0; f < 120; ++f) {  // 2.4 s
        dimmed |= renderer.color.a < 1;
        // Frames are sampled throughout because the alpha swings; a single look might meet the bar
        // at full strength.
        frames();
    }
    EXPECT_TRUE(dimmed);
    seconds(0.2);
    EXPECT_EQ(renderer.color.a, 1) << "the pulse lasts 2.5 s";

    seconds(7.5);  // 10.1 s after the first step
    EXPECT_EQ(h.health, 22);
    world.time().setTimeScale(20);
    // 330 game seconds hold 33 steps of ten seconds, but 31 are enough to go from 22 to 53, so
    // this also tests the cap.
    seconds(16.5);  // 330 game seconds
    EXPECT_EQ(h.health, 53);
    EXPECT_FLOAT_EQ(bar.localScale().x, barWidth * 0.53f);
}

TEST_F(BugModeTest, HealthReachingExactlyZeroEndsTheGame)
{
    SceneObject& icon = world.createObject("menuIcon");
    SceneObject& look = world.createObject("look", &player);
    look.add<SpriteRenderer>();
    auto& box = player.add<BoxCollider3D>();
    bugPlayerHealth& h = livePlayer();
    h.buttonCanvas_gameover = effect("gameover");
    h.hurtef = effect("hurtef");
    // A small bug costs exactly 10, so health lands on 0 and not below it.
    h.health = 10;
    seconds(2.1);
    touch(h, other("bug(Clone)", "Enemy"));
    // One frame is enough here: an ordinary bug doesn't shake the camera, so its damage isn't held
    // back.
    frames();

    EXPECT_EQ(h.health, 0);
    EXPECT_EQ(bar.localScale().x, 0);
    EXPECT_EQ(world.time().timeScale(), 0);
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_TRUE(box.isTrigger);
    EXPECT_EQ(look.get<SpriteRenderer>()->sortingLayer, "UI");
    ASSERT_EQ(copiesOf("gameover"), 1);
    EXPECT_EQ(world.find("gameover(Clone)")->position(), (Vec3{-8.78f, -0.79f, -9.92f}));
    EXPECT_EQ(world.find("hurtef(Clone)")->position(), (Vec3{-9, -2, -9.9f}));

    // The game over stopped game time. It has to run again, past the repeat period, so that only
    // the lost health can be why the next hit is ignored.
    world.time().setTimeScale(1);
    seconds(3);
    touch(h, other("boss", "Boss"));
    frames(5);
    EXPECT_EQ(h.health, 0) << "no hit counts once health is gone";
}

// reach is the furthest the camera may stray from its rest place along x or y; z must not change
// at all.
struct ShakeCase {
    const char* shake;
    float reach;
};
class ShakeTest : public BugModeTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakeTest, MovesTheCameraThreeTimesWithinItsReachAndPutsItBack)
{
    bugPlayerHealth& h = livePlayer();
    ASSERT_TRUE(h.startSequence(GetParam().shake).running());
    int moves = 0;
    // Twenty frames are 0.4 s, room for three moves of 0.1 s each and the return.
    for (int f = 0; f < 20; ++f) {
        const Vec3 at = camera.position();
        EXPECT_LE(std::abs(at.x - cameraAt.x), GetParam().reach + 1e-5f);
        EXPECT_LE(std::abs(at.y - cameraAt.y), GetParam().reach + 1e-5f);
        EXPECT_EQ(at.z, cameraAt.z);
        if (at != cameraAt) ++moves;
        frames();
    }
    EXPECT_GE(moves, 3);  // each move stands 0.1 s (5 frames)
    EXPECT_EQ(camera.position(), cameraAt);
}

INSTANTIATE_TEST_SUITE_P(Shakes, ShakeTest,
                         ::testing::Values(ShakeCase{"shakeCamCannon", 0.2f}, ShakeCase{"shakeCamShotgun", 0.07f}), testing_support::caseName);

TEST_F(BugModeTest, SuperHpHealsFastForSevenSecondsWithinTheMaximum)
{
    bugPlayerHealth& h = livePlayer();
    h.health = 5;
    h.startSequence("superHp");
    seconds(2);
    // About 5 health a second: 5 + 2 x 5 = 15.
    EXPECT_NEAR(h.health, 15, 0.2f);
    EXPECT_EQ(h.slT, 7);
    seconds(6);
    // At that rate the maximum of 30 is reached after 5 s, so the remaining time shows that
    // healing stops there.
    EXPECT_EQ(h.health, h.maxHp);
    // slT is 7 while the fast healing runs and 3 once it has ended.
    EXPECT_EQ(h.slT, 3);
}

// Bugs, bosses and bombs reach the player's health by its tag; a battle
// without it writes one line per caller class, never one per tap.
TEST_F(BugModeTest, ThePlayersHealthIsFoundByItsTagAndAMissIsLoggedOnce)
{
    bugPlayerHealth& found = livePlayer();
    // maybe allows a miss silently; expect logs it under the class of the behaviour passed in.
    EXPECT_EQ(bugPlayerHealth::onPlayer(world, maybe).get(), &found);

    const auto linesWith = [](const std::string& part) {
        const auto& lines = log().lines();
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    log().clear();
    // Created after the player, so the search by tag now meets this object first.
    SceneObject& decoy = other("decoy", "Player");
    EXPECT_FALSE(bugPlayerHealth::onPlayer(world, expect(state()))) << "the newest object tagged Player has no health";
    EXPECT_EQ(linesWith("eventCon: \"tagged Player\" has no bugPlayerHealth"), 1);
    decoy.setTag("Untagged");
    // With both tags gone nothing is found, a different miss from a tagged object without health,
    // and it has its own wording.
    player.setTag("Untagged");
    for (int tap = 0; tap < 3; ++tap) EXPECT_FALSE(bugPlayerHealth::onPlayer(world, expect(found)));
    EXPECT_EQ(linesWith("bugPlayerHealth: expected object \"tagged Player\" is missing"), 1);
    EXPECT_FALSE(bugPlayerHealth::onPlayer(world, maybe));
    // Two lines in all: one for eventCon as caller, one for bugPlayerHealth despite its three
    // misses.
    EXPECT_EQ(log().lines().size(), 2u) << "a lookup that may miss stays quiet";
}
