// Bomb blasts and smoke emitters.

#include "bugmode/BugModeFixture.hpp"
#include "bugmode/_invokeObj.hpp"
#include "bugmode/explode.hpp"

#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/physics2d/Physics2D.hpp"

using namespace platform;
using bugmode_test::BugModeTest;

namespace {

class BombTest : public BugModeTest {
protected:
    Physics2D physics{world};

    BombTest()
    {
        world.addSubsystem(physics);
        world.sceneSettings()["physics"] = {{"gravity", {0, 0}}, {"layers", {"Default", "Enemies", "Boss"}}};
        physics.sceneLoaded();
        livePlayer();
    }

    Body2D& bug(const std::string& tag, const std::string& layer, Vec2 at)
    {
        SceneObject& o = world.createObject("bug");
        o.setTag(tag);
        o.setLayer(physics.layers().index(layer));
        o.setPosition({at.x, at.y, 0});
        auto& body = o.add<Body2D>();
        o.add<BoxCollider2D>().size = {0.2f, 0.2f};
        return body;
    }
    explode& bomb(const std::string& name, Vec2 at)
    {
        SceneObject& o = world.createObject(name);
        o.setPosition({at.x, at.y, 0});
        return o.add<explode>();
    }
};

struct PushCase {
    const char* tag;
    const char* layer;
    Vec2 at;    // the bomb is at (1, 5)
    Vec2 push;  // unit direction, or zero
};
class PushTest : public BombTest, public ::testing::WithParamInterface<PushCase> {};

} // namespace

TEST_P(PushTest, PushesBodiesInReachByTagAndLayer)
{
    const PushCase& c = GetParam();
    Body2D& body = bug(c.tag, c.layer, c.at);
    frames();
    bomb("bomb(Clone)", {1, 5}).Explode();
    frames();  // the force acts in the next step
    const Vec2 expected = c.push * (100 * 0.02f);  // one step of 100 N on 1 kg
    EXPECT_NEAR(body.velocity.x, expected.x, 1e-3f);
    EXPECT_NEAR(body.velocity.y, expected.y, 1e-3f);
    EXPECT_EQ(state().bugKbyBomb, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, PushTest,
    ::testing::Values(
        PushCase{"Enemy", "Enemies", {4, 2}, {1, 0}},    // its own height 2: sideways, though the bomb is above
        PushCase{"Enemy", "Enemies", {1, 6}, {0, 1}},    // above height 2: upwards
        PushCase{"Enemy", "Enemies", {1, 1}, {0, -1}},   // below: downwards
        PushCase{"Enemy", "Enemies", {1, 2}, {0, 0}},    // straight under the bomb at height 2: zero direction
        PushCase{"mBoss", "Enemies", {1, 8}, {0, 1}},    // away from the bomb
        PushCase{"Boss", "Boss", {-2, 5}, {-1, 0}},
        PushCase{"Boss", "Enemies", {-2, 5}, {0, 0}},    // a boss among the enemies is left alone
        PushCase{"Enemy", "Boss", {-2, 5}, {0, 0}},
        PushCase{"Enemy", "Default", {2, 5}, {0, 0}},
        PushCase{"Enemy", "Enemies", {14, 5}, {0, 0}})); // out of the radius of 12

TEST_F(BombTest, BlastsAfterItsDelayWithTwoCameraShakes)
{
    Body2D& body = bug("Enemy", "Enemies", {3, 2});
    explode& b = bomb("bomb(Clone)", {1, 2});
    frames();
    EXPECT_NE(camera.position(), cameraAt) << "the cannon shake begins with the first frame";
    seconds(0.26);
    EXPECT_EQ(state().bugKbyBomb, 0);
    EXPECT_EQ(body.velocity.x, 0);
    seconds(0.1);
    EXPECT_EQ(state().bugKbyBomb, 1);
    EXPECT_GT(body.velocity.x, 0);
    EXPECT_TRUE(health().isSequenceRunning("shakeCamShotgun"));
    (void)b;
}

TEST_F(BombTest, ABombNamedBsExplodeNeitherShakesNorBlasts)
{
    Body2D& body = bug("Enemy", "Enemies", {3, 2});
    bomb("bsExplode", {1, 2});
    for (int f = 0; f < 40; ++f) {
        EXPECT_EQ(camera.position(), cameraAt);
        frames();
    }
    EXPECT_EQ(state().bugKbyBomb, 0);
    EXPECT_EQ(body.velocity.x, 0);
}

namespace {
class SmokeTest : public BugModeTest {
protected:
    SceneObject& emitterObject = world.createObject("smokeEmitter");
    invokeObj& emitter = emitterObject.add<invokeObj>();
    SceneObject& puff = world.createTemplate("puff");

    SmokeTest()
    {
        emitterObject.setPosition({2, 3, 0});
        emitterObject.setActive(false);
        emitter.smoke = puff.ref();
        emitter.invTime = 0.3f;
        emitter.duration = 1;
        emitter.xRan = 0.5f;
        emitter.yRan = 0.25f;
    }
    // The puffs placed by each of the given times (seconds from the first
    // frame, away from the moments a puff is due: a float interval may land a
    // frame late).
    std::vector<int> puffsAt(std::initializer_list<double> times)
    {
        std::vector<int> counts;
        emitterObject.setActive(true);
        frames();  // the first frame: the first puff
        double now = 0;
        for (double t : times) {
            seconds(t - now);
            now = t;
            counts.push_back(copiesOf("puff"));
        }
        return counts;
    }
};
} // namespace

TEST_F(SmokeTest, PuffsEveryIntervalForItsDurationThenSwitchesOff)
{
    EXPECT_EQ(puffsAt({0.14, 0.44, 0.74, 0.98}), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(emitterObject.activeSelf());
    seconds(0.1);
    EXPECT_FALSE(emitterObject.activeSelf());
    for (SceneObject* o : world.allObjects()) {
        if (o->name() != "puff(Clone)") continue;
        EXPECT_NEAR(o->position().x, 2, 0.5f + 1e-5f);
        EXPECT_NEAR(o->position().y, 3, 0.25f + 1e-5f);
        EXPECT_EQ(o->position().z, 0);
    }
    EXPECT_EQ(emitter.partPos, emitterObject.position() + emitter.ranPos);

    emitterObject.setActive(true);
    seconds(1);
    EXPECT_EQ(copiesOf("puff"), 4) << "a reactivated emitter does not start again";
    EXPECT_TRUE(emitterObject.activeSelf()) << "the later puffs' stop timers ended with the deactivation";
}

TEST_F(SmokeTest, WithDellTheEmitterRemovesItself)
{
    emitter.dell = true;
    Ref<SceneObject> handle = emitterObject.ref();
    puffsAt({1.1});
    EXPECT_FALSE(handle);
    EXPECT_EQ(copiesOf("puff"), 4);
}

// An interval of 0 never spins: the emitter puffs at once and once more in
// the next frame (a repeat needs a positive interval), then waits out its
// duration.
TEST_F(SmokeTest, AnIntervalOfZeroPuffsAtOnceAndNeverSpins)
{
    emitter.invTime = 0;
    EXPECT_EQ(puffsAt({0.5}), std::vector<int>{2});
    seconds(0.6);
    EXPECT_FALSE(emitterObject.activeSelf());
}
