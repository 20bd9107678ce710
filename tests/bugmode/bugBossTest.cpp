// The boss bug: hit points by wave and kind, taps, knock-backs, obstacles,
// running away and death.

#include "bugmode/BugModeFixture.hpp"
#include "bugmode/bugBoss.hpp"

#include "platform/physics3d/Body3D.hpp"
#include "platform/physics3d/BoxCollider3D.hpp"
#include "platform/physics3d/Physics3D.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "world/Score.hpp"

using namespace platform;
using bugmode_test::BugModeTest;

namespace {

// Puts the boss bug through taps, obstacles, waves and death, and checks its hit points, speed,
// layer, place and copied effects. boss builds it inactive, the test adjusts its settings or the
// wave, and live then wakes it and runs one frame; hit points and the critical roll depend on the
// wave at that moment, so the wave has to be set before live. The constructor wakes the player
// first, since a tap counts only while the player has health. Time moves only through frames and
// seconds, 0.02 s of real time a frame.
class BossTest : public BugModeTest {
protected:
    SceneObject& scoreObject = world.createObject("Score");

    BossTest()
    {
        scoreObject.add<Score>();
        livePlayer();
    }

    // A boss of that name, walking nowhere, woken after the caller's settings.
    bugBoss& boss(const std::string& name = "bossBug(Clone)", Vec3 at = {0, 0, 0})
    {
        SceneObject& root = world.createObject(name);
        // Inactive before bugBoss is added, so that its creation hook waits for live and finds the
        // settings made in between.
        root.setActive(false);
        root.setPosition(at);
        root.setTag("Boss");
        SceneObject& plane = world.createObject("Plane", &root);
        plane.add<MeshRenderer>();
        SceneObject& joint = world.createObject("Joint_2_2", &plane);
        world.createObject("bugWing", &joint).add<MeshRenderer>();
        auto& b = root.add<bugBoss>();
        b.getPoint = 50;
        b.fingerAttack = effect("fingerAttack");
        b.bugHurted = effect("bugHurted");
        b.BigBang = effect("BigBang");
        b.PointsUI = effect("PointsUI");
        // An offset from the boss: the tap test puts the boss at (3, -2, 0) and expects the effect
        // at (3, -1, -1).
        b.bossEffectPosition = {0, 1, -1};
        // Back, charge and standstill have the distinct speeds -2, 6 and 0, so the tests can tell
        // the phase from _speed alone.
        b._speedBack = -2;
        b._speedRush = 6;
        return b;
    }
    bugBoss& live(bugBoss& b)
    {
        b.object().setActive(true);
        frames();
        return b;
    }
    int points() { return scoreObject.get<Score>()->score; }
};

struct HpCase {
    int wave;
    int mid;    // "bossBugHulkMid(Clone)"
    int other;  // any other boss
};
class HitPointsTest : public BossTest, public ::testing::WithParamInterface<HpCase> {};

} // namespace

TEST_P(HitPointsTest, FollowTheWaveAndTheKind)
{
    const HpCase& c = GetParam();
    state().wavei = c.wave;
    // This boss is never woken, so its HP is still 0: building the object doesn't set it.
    EXPECT_EQ(boss("bossBugHulkMid(Clone)").HP, 0) << "set when created";
    bugBoss& mid = live(boss("bossBugHulkMid(Clone)"));
    bugBoss& large = live(boss("bossBugHulk(Clone)"));
    bugBoss& plain = live(boss("bossBug(Clone)"));
    EXPECT_EQ(mid.HP, c.mid);
    EXPECT_EQ(large.HP, c.other);
    EXPECT_EQ(plain.HP, c.other);
}

// The pairs 9/10, 26/27 and 44/45 stand on either side of each step. At wave 10 the middle kind
// falls from 90 to 80 while the others rise to 100.
INSTANTIATE_TEST_SUITE_P(Waves, HitPointsTest,
                         ::testing::Values(HpCase{-3, 90, 90}, HpCase{0, 90, 90}, HpCase{9, 90, 90},
                                           HpCase{10, 80, 100}, HpCase{26, 80, 100}, HpCase{27, 100, 170},
                                           HpCase{44, 100, 170}, HpCase{45, 130, 250}, HpCase{99, 130, 250}));

TEST_F(BossTest, TheCriticalRollIsZeroBelowWave99AndThreeFromIt)
{
    EXPECT_EQ(live(boss()).ktl, 0);
    // ktl is set on waking, so the new wave needs a new boss.
    state().wavei = 99;
    EXPECT_EQ(live(boss()).ktl, 3);
}

// A tap is critical when a draw out of crN equals ktl. With crN 1 the draw is 0: ktl 0 matches and
// costs 10, ktl 3 can't match and costs 2. With crN 0 there is no draw at all.
struct TapCase {
    int crN;
    int ktl;
    int loss;
    const char* effect;
    bool knockedBack;
};
class TapTest : public BossTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTest, CostsHitPointsAndPlacesItsEffectAboveTheBoss)
{
    const TapCase& c = GetParam();
    state().crN = c.crN;  // with one roll, every draw is 0
    bugBoss& b = live(boss("bossBug(Clone)", {3, -2, 0}));
    b.ktl = c.ktl;
    b.onPointerDown();
    // 90 is the hit points of every kind below wave 10, where this test runs.
    EXPECT_EQ(b.HP, 90 - c.loss);
    ASSERT_EQ(copiesOf(c.effect), 1);
    EXPECT_EQ(world.find(std::string(c.effect) + "(Clone)")->position(), (Vec3{3, -1, -1}));
    EXPECT_EQ(b.isSequenceRunning("ox"), c.knockedBack);
    EXPECT_EQ(b.object().findChild("Plane")->get<MeshRenderer>()->color, (Color{1, 0.65f, 0.65f, 1}));
    // Six frames, enough for the reddish tint to give way to plain white again.
    seconds(0.12);
    EXPECT_EQ(b.object().findChild("Plane")->get<MeshRenderer>()->color, (Color{1, 1, 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(Rolls, TapTest,
                         ::testing::Values(TapCase{1, 0, 10, "fingerAttack", true},
                                           TapCase{0, 0, 2, "bugHurted", false},  // no roll, no critical
                                           TapCase{1, 3, 2, "bugHurted", false}));

TEST_F(BossTest, ATapWhileThePlayerHasNoHealthDoesNothing)
{
    bugBoss& b = live(boss());
    health().health = 0;
    b.onPointerDown();
    EXPECT_EQ(b.HP, 90);
    EXPECT_EQ(copiesOf("bugHurted") + copiesOf("fingerAttack"), 0);
}

TEST_F(BossTest, AKnockBackBlinksOnLayer19ForTwoSecondsThenCharges)
{
    // One roll against a ktl of 0 makes each tap critical, so the knock-back is certain.
    state().crN = 1;
    bugBoss& b = live(boss());
    auto& plane = *b.object().findChild("Plane")->get<MeshRenderer>();
    b.ranpo = 5;
    // Outside the 3 to 4 expected below, so the check shows that the knock-back sets its own
    // speed.
    b._speed = 1;
    b.onPointerDown();
    std::vector<bool> shown;
    for (int f = 0; f < 4; ++f) {
        shown.push_back(plane.enabled());
        EXPECT_EQ(b.object().layer(), bugBoss::blinkLayer);
        EXPECT_GE(b._speed, 3);
        EXPECT_LE(b._speed, 4);
        frames();
    }
    // The renderer switches on every frame, starting visible.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));

    seconds(0.5);
    b.onPointerDown();  // during the knock-back: hit points, and a further ox
    // Two critical taps: 90 - 10 - 10 = 70.
    EXPECT_EQ(b.HP, 70);
    // The two share stayCounter: the first ends early and restarts the second's count.
    seconds(3);
    EXPECT_FALSE(b.isSequenceRunning("ox"));
    EXPECT_EQ(b.object().layer(), bugBoss::walkLayer);
    // The blink could end on a hidden frame, so the plane must be switched on again at the end.
    EXPECT_TRUE(plane.enabled());
    EXPECT_EQ(b._speed, 6);
    EXPECT_EQ(b.stayCounter, 0);
    EXPECT_NE(b.object().position().x, 0) << "it drifted sideways along its own x axis";
}

TEST_F(BossTest, WalksAlongItsOwnForwardAxis)
{
    bugBoss& b = boss();
    // A turn of -90 degrees about y points forward, +z, along -x; speed 2 for one second then
    // gives x = -2.
    b.object().setEulerAngles({0, -90, 0});
    live(b)._speed = 2;
    seconds(1);
    EXPECT_NEAR(b.object().position().x, -2, 0.05f);
    EXPECT_NEAR(b.object().position().z, 0, 1e-4f);
}

TEST_F(BossTest, AnObstacleStopsItTwoSecondsThenItBacksThreeAndCharges)
{
    bugBoss& b = live(boss());
    b._speed = 1;
    touch(b, other("rock", "_hurdle"));
    EXPECT_EQ(b._speed, 0);
    EXPECT_GE(b.ranpo, -10);
    EXPECT_LE(b.ranpo, 10);
    // The 0.1 s beyond the two seconds keeps each check clear of a phase change: stop until 2 s,
    // back until 5 s, then charge.
    seconds(2.1);
    EXPECT_EQ(b._speed, -2);
    seconds(3);
    EXPECT_EQ(b._speed, 6);

    b._speed = 1;
    touch(b, other("ground", "Untagged"));
    EXPECT_EQ(b._speed, 1) << "only obstacles stop it";
}

TEST_F(BossTest, TheWingShowsFromHeightMinus1Point5Up)
{
    // Exactly -1.5 still counts as high enough; -1.6 hides the wing in the next frame.
    bugBoss& b = live(boss("bossBug(Clone)", {0, -1.5f, 0}));
    SceneObject& wing = *b.object().findChild("Plane/Joint_2_2/bugWing");
    EXPECT_TRUE(wing.activeSelf());
    b.object().setPosition({0, -1.6f, 0});
    frames();
    EXPECT_FALSE(wing.activeSelf());
}

TEST_F(BossTest, WithoutHitPointsItsDeathRepeatsEveryFrameUntilItIsGone)
{
    bugBoss& b = live(boss());
    // The Ref turns false once the object is gone, so it can still be asked when b no longer may
    // be used.
    Ref<SceneObject> root = b.object().ref();
    b.HP = 0;
    frames(3);
    EXPECT_FALSE(root) << "removed 0.00001 s after the first death step";
    EXPECT_EQ(copiesOf("BigBang"), 2);
    EXPECT_EQ(copiesOf("PointsUI"), 2);
    // The zero-HP test runs in each frame and the removal comes a frame after the first death
    // step, so there are two steps: 2 x 50 points, and both kill counters reach 20.
    EXPECT_EQ(points(), 100);
    EXPECT_EQ(state().lvkillBugCountT, 20);
    EXPECT_EQ(state().coinkillBugCountT, 20);
}

TEST_F(BossTest, ALargeBossWithoutHitPointsBeforeWave20RunsAwayWithoutPoints)
{
    bugBoss& b = live(boss("bossBugHulk(Clone)"));
    Ref<SceneObject> root = b.object().ref();
    b.HP = 0;
    frames();
    EXPECT_EQ(b._speed, 0);
    // Stands still for two seconds, then backs off at -2; by 12.1 s it is gone, with no explosion
    // and no points.
    seconds(2.1);
    EXPECT_EQ(b._speed, -2);
    seconds(10);
    EXPECT_FALSE(root);
    EXPECT_EQ(points(), 0);
    EXPECT_EQ(copiesOf("BigBang"), 0);
}

TEST_F(BossTest, FromWave20EveryBossWithoutHitPointsDies)
{
    state().wavei = 20;
    bugBoss& b = live(boss("bossBugHulk(Clone)"));
    // Below zero counts like zero. The 100 points again come from two death steps.
    b.HP = -4;
    frames(3);
    EXPECT_EQ(points(), 100);
}

TEST_F(BossTest, DiesAfter180GameSeconds)
{
    bugBoss& b = live(boss());
    Ref<SceneObject> root = b.object().ref();
    // At 20 game seconds per real second, 8.9 s is 178 game seconds, still alive, and 0.2 s more
    // makes 182.
    world.time().setTimeScale(20);
    seconds(8.9);
    EXPECT_TRUE(root);
    seconds(0.2);
    EXPECT_FALSE(root);
    EXPECT_EQ(points(), 50) << "Death itself runs once; only the hit-point test repeats";
}

TEST_F(BossTest, TheLargeBossWearsGlassOnWaves7_16And100)
{
    // Wave 8 is the counter-case, where the plane must not wear the glass texture.
    for (int wave : {7, 16, 100, 8}) {
        state().wavei = wave;
        bugBoss& b = boss("bossBugHulk(Clone)");
        b.glassHulk.name = "glass";
        live(b);
        EXPECT_EQ(b.object().findChild("Plane")->get<MeshRenderer>()->texture.name == "glass", wave != 8) << wave;
    }
}

// Game over and the continue video stop game time: the per-frame tests must
// not pile up run-aways, and a death still ends in the next frame.
TEST_F(BossTest, WhileGameTimeStandsStillOneRunAwayRunsAndADeathEndsInTheNextFrame)
{
    // Wave 11 starts the run-away by itself; the count taken after one paused frame is the measure
    // for the next twenty.
    state().wavei = 11;
    bugBoss& runner = live(boss());
    world.time().setTimeScale(0);
    frames();
    const std::size_t running = world.scheduler().count();
    frames(20);
    EXPECT_EQ(world.scheduler().count(), running) << "no run-away added while paused";
    EXPECT_TRUE(runner.isSequenceRunning("runAway"));

    // Off wave 11 again, so the second boss dies from its lack of hit points instead of running
    // away.
    state().wavei = 3;
    bugBoss& b = live(boss());
    Ref<SceneObject> root = b.object().ref();
    b.HP = 0;
    frames(3);
    EXPECT_FALSE(root) << "removed a frame after its death at time scale 0";
}

TEST_F(BossTest, OnWave11EveryBossBacksOffAndIsRemovedAfter12Seconds)
{
    state().wavei = 11;
    bugBoss& b = live(boss());
    Ref<SceneObject> root = b.object().ref();
    frames();
    EXPECT_EQ(b._speed, 0);
    // Just short of the twelve seconds; the 0.3 s below carry it past them.
    seconds(11.8);
    EXPECT_TRUE(root);
    seconds(0.3);
    EXPECT_FALSE(root);
    EXPECT_EQ(points(), 0);
}

namespace {
// Adds 3D physics to the world, because the hop is a force and moves a body only when the physics
// steps.
class HopTest : public BossTest, public ::testing::WithParamInterface<const char*> {
protected:
    Physics3D physics{world};
    HopTest() { world.addSubsystem(physics); }
};
} // namespace

TEST_P(HopTest, OnlyTheMidSizeBossHopsWhenItsRollAfterAKnockBackIs1)
{
    int hops = 0;
    int rolls1 = 0;
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Bosses of earlier attempts stay in the world, so each new one starts 10 units further
        // along x.
        bugBoss& b = boss(GetParam(), {10.0f * static_cast<float>(attempt), 0, 0});
        auto& body = b.object().add<Body3D>();
        // Without gravity, an upward velocity that remains after the knock-back is the hop's.
        body.useGravity = false;
        b.object().add<BoxCollider3D>();
        live(b).flick();
        seconds(2.2);
        ASSERT_FALSE(b.isSequenceRunning("ox"));
        frames();  // the force acts in the next step
        const bool hopped = body.velocity.y > 0;
        EXPECT_EQ(hopped, b.ran == 1 && std::string(GetParam()) == bugBoss::midName) << attempt;
        hops += hopped;
        // Adding ran up counts the ones only while the roll is 0 or 1.
        rolls1 += b.ran;
        if (hopped) {
            // 145000 x 0.02 s on 1 kg gives 2900 units per second.
            EXPECT_NEAR(body.velocity.y, 145000 * 0.02f, 1) << "one step of bossJump on 1 kg";
        }
    }
    // Both results of the roll must turn up among the eight attempts, or one side of the rule
    // would go untested.
    EXPECT_GT(rolls1, 0);
    EXPECT_LT(rolls1, 8);
}

INSTANTIATE_TEST_SUITE_P(Kinds, HopTest, ::testing::Values("bossBugHulkMid(Clone)", "bossBugHulk(Clone)"));
