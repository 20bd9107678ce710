/*
 * Checks the main scene's zoom, which closes in on the player and later returns to the resting
 * framing. zoomevt() draws a target, narrows the view step by step with the follower off, and then
 * turns the follower on to track the player. zout() turns it off again, widens the view and eases
 * the camera back to its recorded place. zoomquit is 1 when zoomed in and 0 at rest, and the calls
 * behave differently when made out of turn. A derived fixture repeats the main cases with a
 * perspective camera.
 */
#include "world/CameraFixture.hpp"
#include "world/zoomEvt_vesk.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace world_test {
namespace {

using platform::Vec3;

// The main scene's arrangement: the camera under a rig that holds its resting
// framing, the zoom on the camera itself, base time scale 20.
class zoomEvt_veskTest : public CameraSceneTest {
protected:
    platform::SceneObject& rig = [this]() -> platform::SceneObject& {
        auto& r = world.createObject("mainCameraRig");
        // The offset makes the camera's world position differ from its local one, so the tests can
        // tell which of the two is recorded and restored.
        r.setPosition({0.6667f, 0, 0});
        return r;
    }();
    platform::Camera& camera = mainCamera({0, 0, -10}, &rig);
    CameraFollow& follower = followerOf(camera);
    platform::SceneObject& playerCube = player({-0.32f, -1.155f, 0});
    zoomEvt_vesk& zoom = [this]() -> zoomEvt_vesk& {
        auto& z = camera.object().add<zoomEvt_vesk>();
        // tScale is the game speed at rest and ztScale the one while zoomed in; both take effect
        // when a zoom ends.
        z.tScale = 20;
        z.ztScale = 10;
        return z;
    }();

    zoomEvt_veskTest()
    {
        world.time().setTimeScale(20);
        frames(1);
    }

    // Frames until `done` holds, at most `limit`; the count, or -1.
    int framesUntil(const std::function<bool()>& done, int limit = 400)
    {
        for (int n = 0; n <= limit; ++n) {
            if (done()) return n;
            frames(1);
        }
        return -1;
    }
};

TEST_F(zoomEvt_veskTest, RestsAtTheSizeTheSceneGaveTheCamera)
{
    // fow follows the current size as the zoom changes it, while Ofow keeps the resting size to
    // return to.
    EXPECT_FLOAT_EQ(zoom.fow, 1.68f);
    EXPECT_FLOAT_EQ(zoom.Ofow, 1.68f);
}

TEST_F(zoomEvt_veskTest, ZoomsInToADrawnSizeThenTracksThePlayerClosely)
{
    zoom.zoomevt();
    EXPECT_EQ(zoom.camloc, (Vec3{0.6667f, 0, -10}));
    EXPECT_TRUE(follower.xMove);
    EXPECT_EQ(follower.ySmooth, 25);
    EXPECT_EQ(follower.yMargin, -2);
    EXPECT_FALSE(follower.enabled()) << "the follower waits for the end of the zoom-in";
    EXPECT_GE(zoom.Zfow, 0.7f);
    EXPECT_LE(zoom.Zfow, 1.0f);
    EXPECT_NEAR(camera.orthographicSize, 1.67f, 1e-5f) << "0.01 a frame, the first at once";

    const int took = framesUntil([&] { return zoom.zoomquit == 1; });
    // The number of 0.01 steps from 1.68 to the target: for 0.9 it is 0.78 / 0.01 = 78. The small
    // subtraction keeps a rounding error such as 78.00001 from becoming 79. The first step happens
    // inside zoomevt(), hence the tolerance of one frame.
    const int expected = static_cast<int>(std::ceil((1.68f - zoom.Zfow) / 0.01f - 1e-3f));
    EXPECT_NEAR(took, expected, 1);
    EXPECT_FLOAT_EQ(camera.orthographicSize, zoom.Zfow);
    EXPECT_FLOAT_EQ(zoom.fow, zoom.Zfow);
    EXPECT_TRUE(follower.enabled());
    EXPECT_TRUE(logged("줌땡김"));
    frames(1);
    EXPECT_EQ(world.time().timeScale(), 10);
    EXPECT_NEAR(camera.object().localPosition().y, -1.155f, 1e-4f) << "the close-up keeps the player at its centre";
}

TEST_F(zoomEvt_veskTest, ZoomsOutBackToTheRestingFraming)
{
    zoom.zoomevt();
    ASSERT_GE(framesUntil([&] { return zoom.zoomquit == 1; }), 0);
    frames(2);
    const float low = camera.object().localPosition().y;
    // Starting below -1 leaves room for the four steps checked next, so none of them is cut short
    // at zero.
    ASSERT_LT(low, -1);

    zoom.zout();
    EXPECT_FALSE(follower.enabled());
    frames(3);
    // Four steps for three frames, because zout() takes the first one itself.
    EXPECT_NEAR(camera.object().localPosition().y, low + 4 * 0.05f, 1e-4f) << "eases up 0.05 a frame while widening";
    ASSERT_GE(framesUntil([&] { return zoom.zoomquit == 0; }), 0);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 1.68f);
    EXPECT_EQ(camera.object().localPosition(), (Vec3{0, 0, -10}));
    EXPECT_EQ(camera.object().position(), (Vec3{0.6667f, 0, -10}));
    EXPECT_FALSE(follower.xMove);
    EXPECT_EQ(follower.ySmooth, 2);
    EXPECT_EQ(follower.yMargin, 1);
    frames(1);
    EXPECT_EQ(world.time().timeScale(), 20);
}

TEST_F(zoomEvt_veskTest, TheHeightSettlesAtZeroInsteadOfJittering)
{
    // Puts the zoom into its zoomed state by hand, which spares running the zoom-in and lets the
    // height be chosen freely.
    zoom.zoomquit = 1;
    zoom.fow = 1.0f;
    camera.object().setLocalPosition({0, 0.12f, -10});
    zoom.zout();
    EXPECT_NEAR(camera.object().localPosition().y, 0.07f, 1e-5f);
    frames(1);
    EXPECT_NEAR(camera.object().localPosition().y, 0.02f, 1e-5f);
    frames(1);
    // The remaining 0.02 is less than one 0.05 step. It is cut to zero; a full step would give
    // -0.03 and the height would swing around zero.
    EXPECT_EQ(camera.object().localPosition().y, 0);
    frames(1);
    EXPECT_EQ(camera.object().localPosition().y, 0);
}

// Calls out of turn only set values.
TEST_F(zoomEvt_veskTest, AZoomOutWhileIdleOnlySetsTheRest)
{
    // Scale and size both start away from their resting values, so each reset can be seen.
    world.time().setTimeScale(5);
    camera.orthographicSize = 1.2f;
    zoom.zout();
    EXPECT_EQ(zoom.zoomquit, 0);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 1.68f);
    EXPECT_FALSE(follower.enabled());
    frames(1);
    EXPECT_EQ(world.time().timeScale(), 20);
}

TEST_F(zoomEvt_veskTest, AZoomInWhileZoomedOnlySetsANewTarget)
{
    zoom.zoomevt();
    ASSERT_GE(framesUntil([&] { return zoom.zoomquit == 1; }), 0);
    // The new target is applied in one go: size and fow jump to it, with no steps from the earlier
    // size.
    zoom.zoomevt();
    EXPECT_EQ(zoom.zoomquit, 1) << "done at once";
    EXPECT_FLOAT_EQ(camera.orthographicSize, zoom.Zfow);
    EXPECT_FLOAT_EQ(zoom.fow, zoom.Zfow);
}

class zoomEvt_veskFieldOfView : public zoomEvt_veskTest {
protected:
    zoomEvt_veskFieldOfView()
    {
        camera.orthographic = false;
        camera.fieldOfView = 66;
        zoom.orthographic = false;
        // The base fixture already ran a frame with the orthographic camera, so the resting value
        // has to be taken again from the 66 degrees set here.
        zoom.onStart();  // as before its first frame, with the perspective rest
    }
};

TEST_F(zoomEvt_veskFieldOfView, ATargetOf40From66Takes53Frames)
{
    seedFirstDraw(15, 41, 40);
    camera.object().setLocalPosition({0, 1, -10});
    zoom.zoomevt();
    EXPECT_EQ(zoom.Zfow, 40);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 65.5f);
    EXPECT_FLOAT_EQ(camera.object().localPosition().y, 0.95f) << "lowered 0.05 a frame while above 0";
    // 66 to 40 is 52 half-degree steps, the first made by zoomevt() itself. The sequence ends
    // shortly after the target is reached, with the lens on exactly 40.
    EXPECT_EQ(framesUntil([&] { return zoom.zoomquit == 1; }), 53);
    EXPECT_EQ(camera.fieldOfView, 40);
    // From 1 the height needs 20 steps of 0.05 to reach 0, so the 53 frames are more than enough.
    EXPECT_LE(camera.object().localPosition().y, 0);
    EXPECT_TRUE(logged("줌땡김"));
}

TEST_F(zoomEvt_veskFieldOfView, ZoomsOutToWhereItWasRecorded)
{
    zoom.zoomevt();
    ASSERT_GE(framesUntil([&] { return zoom.zoomquit == 1; }), 0);
    zoom.zout();
    ASSERT_GE(framesUntil([&] { return zoom.zoomquit == 0; }), 0);
    EXPECT_EQ(camera.fieldOfView, 66);
    EXPECT_EQ(camera.object().position(), (Vec3{0.6667f, 0, -10}));
}

TEST_F(zoomEvt_veskFieldOfView, WithoutAPlayerTheZoomEndsAtOnce)
{
    // The frame after the destroy lets the removal finish before the zoom looks for the player.
    world.destroy(playerCube);
    frames(1);
    zoom.zoomevt();
    EXPECT_EQ(zoom.zoomquit, 1);
    EXPECT_EQ(camera.fieldOfView, 66);
    EXPECT_TRUE(logged("줌땡김"));
}

TEST_F(CameraSceneTest, AZoomWithoutAMainCameraRestsAtOnePointFive)
{
    // The component sits on a plain object in a scene with no main camera, so there is no size to
    // read and 1.5 serves as the resting one.
    auto& holder = world.createObject("rig");
    auto& zoom = holder.add<zoomEvt_vesk>();
    frames(1);
    EXPECT_FLOAT_EQ(zoom.Ofow, 1.5f);
    zoom.zoomevt();
    // From 1.5 down to 0.7, the smallest target, is 80 steps of 0.01, so 100 frames leave some to
    // spare.
    frames(100);
    EXPECT_EQ(zoom.zoomquit, 1) << "the steps without a camera do nothing, the sequence still ends";
}

} // namespace
} // namespace world_test
