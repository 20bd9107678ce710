#include "world/CourseFixture.hpp"

#include "platform/render/Camera.hpp"
#include "world/CameraFollow.hpp"

#include <functional>
#include "support/CaseNames.hpp"

namespace world_test {
namespace {

class fcheckTest : public CourseTest {
protected:
    platform::SceneObject& marker = endMarker({-3, 0, 0});
    platform::SceneObject& playerCube = [this]() -> platform::SceneObject& {
        auto& p = player({0, 0, 0});
        p.get<platform::Body2D>()->gravityScale = 0;
        return p;
    }();
    fcheck& controller = sensor(playerCube);
    platform::SceneObject& chunk = [this]() -> platform::SceneObject& {
        auto& c = world.createObject("chunk");
        c.setTag("hurdleSet");
        c.setPosition({-3, 5, 0});  // parked on no path of the player
        c.add<transport>().maxSpeed = 0;
        return c;
    }();

    fcheckTest() { state->hdsSpd = 0.12f; }

    // A solid body-less box tagged "hurdle" just in front of the player: it
    // overlaps the front sensor but not the player's own box.
    platform::SceneObject& blockInFront()
    {
        auto& h = hurdle("block", {0.33f, 0, 0});
        h.add<platform::BoxCollider2D>().size = {0.34f, 0.2f};
        return h;
    }

    // Frames until `done` holds; false when it never did within `limit` frames.
    bool runUntil(const std::function<bool()>& done, int limit = 300)
    {
        for (int k = 0; k < limit; ++k) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    bool slowed() const { return state->hdsSpd == controller.smSpd; }
    transport& mover() { return *playerCube.get<transport>(); }
};

TEST_F(fcheckTest, HeadOnBlockConfirmsAHit)
{
    blockInFront();
    ASSERT_TRUE(runUntil([&] { return controller.hdIdOk; }));
    EXPECT_TRUE(slowed());
    EXPECT_FLOAT_EQ(chunk.get<transport>()->maxSpeed, 0.05f);
    EXPECT_EQ(playerCube.localScale(), (platform::Vec3{1.0f, 2.0f, 1.5f}));
    EXPECT_FALSE(mover().enabled());

    ASSERT_TRUE(runUntil([&] { return !controller.hdIdOk; }));
    EXPECT_EQ(playerCube.localScale(), (platform::Vec3{1.5f, 1.5f, 1.5f}));
    // The recovery began; with no ground lost it ends at once and parks the mover again.
    EXPECT_FLOAT_EQ(mover().maxSpeed, -0.08f);
    EXPECT_TRUE(controller.chechok);
}

TEST_F(fcheckTest, GrazeGivesNoSlowDown)
{
    auto& block = blockInFront();
    ASSERT_TRUE(runUntil([&] { return controller.n > 0; }));
    // Gone again before the sensor is re-armed.
    block.setPosition({0.33f, 3, 0});
    frames(60);
    EXPECT_FALSE(controller.hdIdOk);
    EXPECT_FALSE(slowed());
    EXPECT_FLOAT_EQ(chunk.get<transport>()->maxSpeed, 0);
    EXPECT_EQ(playerCube.localScale(), (platform::Vec3{1.5f, 1.5f, 1.5f}));
    EXPECT_NE(controller.isiid, 0);
}

TEST_F(fcheckTest, HeadOnInRealPlayAtTimeScale20)
{
    world.time().setTimeScale(20);
    frames(1);
    controller.coldelay = 0.1f * 20;  // as the sensor scales it before its first frame at 20
    // A chunk body whose block runs into the player from the right.
    auto& moving = world.createObject("moving");
    moving.setTag("hurdleSet");
    moving.setPosition({1, 0, 0});
    moving.add<platform::Body2D>().bodyType = platform::BodyType2D::Kinematic;
    moving.add<transport>().maxSpeed = 0.12f;
    auto& block = hurdle("block", {1, 0, 0}, &moving);
    block.add<platform::BoxCollider2D>().size = {0.3f, 0.3f};
    ASSERT_TRUE(runUntil([&] { return controller.hdIdOk; }, 200));
    EXPECT_FLOAT_EQ(moving.get<transport>()->maxSpeed, 0.05f);
    EXPECT_TRUE(slowed());
}

// Reports that leave the test with no hurdle identity must not count as a hit.
struct NoHurdleCase {
    const char* what;
    std::function<void(fcheck&, platform::SceneObject&, platform::SceneObject&)> report;
};

class fcheckNoHurdle : public fcheckTest, public ::testing::WithParamInterface<NoHurdleCase> {};

TEST_P(fcheckNoHurdle, EndsAtItsTest)
{
    auto& a = hurdle("a", {5, 5, 0});
    auto& b = hurdle("b", {6, 5, 0});
    GetParam().report(controller, a, b);
    frames(60);
    EXPECT_FALSE(controller.hdIdOk);
    EXPECT_FALSE(slowed());
    EXPECT_EQ(playerCube.localScale(), (platform::Vec3{1.5f, 1.5f, 1.5f}));
    EXPECT_FALSE(mover().enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Reports, fcheckNoHurdle,
    ::testing::Values(NoHurdleCase{"twoInOneStep",
                                   [](fcheck& f, platform::SceneObject& a, platform::SceneObject& b) {
                                       f.onTriggerBegin(reportOf(a));
                                       f.onTriggerBegin(reportOf(b));
                                   }},
                      NoHurdleCase{"endAfterBegin",
                                   [](fcheck& f, platform::SceneObject& a, platform::SceneObject&) {
                                       f.onTriggerBegin(reportOf(a));
                                       f.onTriggerEnd(reportOf(a));
                                   }}),
    [](const auto& param) { return std::string(param.param.what); });

struct ScaleCase {
    platform::Vec3 start, squashed, restored;
};

void expectNear(platform::Vec3 actual, platform::Vec3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class fcheckScale : public fcheckTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(fcheckScale, SquashIsRelativeRestoreIsAbsolute)
{
    const ScaleCase& c = GetParam();
    playerCube.setLocalScale(c.start);
    blockInFront();
    ASSERT_TRUE(runUntil([&] { return controller.hdIdOk; }));
    expectNear(playerCube.localScale(), c.squashed);
    ASSERT_TRUE(runUntil([&] { return !controller.hdIdOk; }));
    EXPECT_EQ(playerCube.localScale(), c.restored);
}

INSTANTIATE_TEST_SUITE_P(Scales, fcheckScale,
                         ::testing::Values(ScaleCase{{1.5f, 1.5f, 1.5f}, {1.0f, 2.0f, 1.5f}, {1.5f, 1.5f, 1.5f}},
                                           ScaleCase{{1.5f, -1.5f, 1.5f}, {1.0f, -2.0f, 1.5f}, {1.5f, -1.5f, 1.5f}},
                                           ScaleCase{{1.2f, 1.2f, 1.2f}, {0.7f, 1.7f, 1.2f}, {1.5f, 1.5f, 1.5f}}), testing_support::caseName);

TEST_F(fcheckTest, SecondHitRestartsTheRecovery)
{
    auto& block = blockInFront();
    ASSERT_TRUE(runUntil([&] { return controller.hdIdOk; }));
    block.setPosition({0.33f, 3, 0});
    // Pushed back while the hit is handled.
    playerCube.setPosition({-0.4f, 0, 0});
    ASSERT_TRUE(runUntil([&] { return controller.rghds; }));
    EXPECT_NEAR(controller.distanceXpo, 0.4f, 0.05f);
    frames(10);
    ASSERT_TRUE(controller.rghds);
    ASSERT_TRUE(slowed());

    // A second block met during the recovery, and a second push.
    block.setPosition(playerCube.position() + platform::Vec3{0.33f, 0, 0});
    ASSERT_TRUE(runUntil([&] { return controller.hdIdOk; }));
    block.setPosition({0.33f, 3, 0});
    playerCube.setPosition(playerCube.position() - platform::Vec3{0.3f, 0, 0});
    ASSERT_TRUE(runUntil([&] { return !controller.hdIdOk; }));
    // The running recovery was replaced by one measured from the second push.
    EXPECT_TRUE(controller.rghds);
    EXPECT_NEAR(controller.distanceXpo, 0.3f, 0.05f);
    EXPECT_TRUE(slowed());

    world.time().setTimeScale(20);
    ASSERT_TRUE(runUntil([&] { return !controller.rghds; }, 600));
    EXPECT_GE(controller.object().position().x - controller.xpoEnd, controller.distanceXpo);
    EXPECT_FLOAT_EQ(state->hdsSpd, 0.12f);
    EXPECT_FLOAT_EQ(chunk.get<transport>()->maxSpeed, 0.12f);
    EXPECT_FALSE(mover().enabled());
}

TEST_F(fcheckTest, CrthdspdRestoresTheNormalSpeed)
{
    state->hdsSpd = 0.05f;
    controller.crthdspd();
    EXPECT_FLOAT_EQ(state->hdsSpd, 0.12f);
}

// The speed controller lends the main camera's follower the slow-down only
// when the scene lets it (cameraFoll); otherwise the follower stays off.
class fcheckCamera : public fcheckTest, public ::testing::WithParamInterface<bool> {};

TEST_P(fcheckCamera, TheFollowerRunsDuringTheSlowDownOnlyWithCameraFoll)
{
    auto& camera = world.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.setPosition({0, 0, -10});
    camera.add<platform::Camera>();
    auto& follower = camera.add<CameraFollow>();
    follower.setEnabled(false);
    controller.cameraFoll = GetParam();

    auto& block = blockInFront();
    ASSERT_TRUE(runUntil([&] { return controller.hdIdOk; }));
    EXPECT_EQ(follower.enabled(), GetParam());
    block.setPosition({0.33f, 5, 0});
    ASSERT_TRUE(runUntil([&] { return !controller.hdIdOk && !controller.rghds; }));
    EXPECT_FALSE(follower.enabled()) << "the recovery ends the following";
}

INSTANTIATE_TEST_SUITE_P(CameraFoll, fcheckCamera, ::testing::Bool(),
                         [](const auto& param) { return param.param ? std::string("on") : std::string("off"); });

} // namespace
} // namespace world_test
