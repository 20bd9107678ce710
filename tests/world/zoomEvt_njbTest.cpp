/*
 * Drives the jump zoom through its whole course: zooming in, holding while the player rises, and
 * zooming out. An object named "njbJump" in the scene selects the perspective zoom on
 * "mainCamera"; without it the second camera gives an orthographic close-up. zoomquit tells the
 * phases apart, 1 once zoomed in and 0 after the hold ends, and the tests wait on it frame by
 * frame. The time scale is read one frame after a phase ends. The last group covers the random
 * opening zoom.
 */
#include "world/CameraFixture.hpp"
#include "world/Score.hpp"
#include "world/zoomEvt_njb.hpp"

#include "platform/physics2d/Body2D.hpp"
#include "platform/render/CameraSway.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace world_test {
namespace {

using platform::Vec3;

// The jump zoom's own scene: a perspective "mainCamera" under the follower
// rig "mainCameraMove", the close-up camera "mainCamera_m" with a sway, and
// the zoom on the (untagged, so no opening draw) player with a body that
// nothing but the test moves.
class zoomEvt_njbTest : public CameraSceneTest {
protected:
    platform::SceneObject& rig = [this]() -> platform::SceneObject& {
        auto& r = world.createObject("mainCameraMove");
        // Disabled so that it does not move the rig; the zoom still writes its settings, which the
        // tests read.
        r.add<CameraFollow>().setEnabled(false);
        return r;
    }();
    platform::Camera& lens = [this]() -> platform::Camera& {
        auto& o = world.createObject("mainCamera", &rig);
        o.setLocalPosition({0, 0, -10});
        auto& c = o.add<platform::Camera>();
        c.orthographic = false;
        c.fieldOfView = 66;
        return c;
    }();
    platform::SceneObject& closeUp = [this]() -> platform::SceneObject& {
        auto& o = world.createObject("mainCamera_m");
        o.setPosition({1, 2, -10});
        o.add<platform::Camera>().orthographicSize = 6.02f;
        o.add<platform::CameraSway>().setEnabled(false);
        return o;
    }();
    platform::SceneObject& playerCube = [this]() -> platform::SceneObject& {
        auto& p = player({0, 0, 0});
        p.setTag("Untagged");
        // A steady rise of 20, fast enough to hold the close-up until a test lowers it.
        p.add<platform::Body2D>().velocity = {0, 20};
        return p;
    }();
    zoomEvt_njb& zoom = playerCube.add<zoomEvt_njb>();

    zoomEvt_njbTest()
    {
        world.time().setTimeScale(20);
        zoom.tScale = 3;
        frames(1);
    }

    CameraFollow& follower() { return *rig.get<CameraFollow>(); }
    platform::Body2D& body() { return *playerCube.get<platform::Body2D>(); }

    // Counts the frames until done holds: 0 if it already does, -1 if it never does within the
    // limit. Callers that don't care about the number check for 0 or more, which catches the
    // timeout.
    int framesUntil(const std::function<bool()>& done, int limit = 400)
    {
        for (int n = 0; n <= limit; ++n) {
            if (done()) return n;
            frames(1);
        }
        return -1;
    }
};

TEST_F(zoomEvt_njbTest, ATargetOf40From66Takes53FramesAndTheRiseKeepsTheCloseUp)
{
    world.createObject("njbJump");
    EXPECT_EQ(zoom.fow, 66);
    // Makes the first draw from 15 up to, but not including, 41 come out as 40. It has to precede
    // zoomevt(), which takes that draw as its target.
    seedFirstDraw(15, 41, 40);
    zoom.zoomevt();
    EXPECT_EQ(zoom.Zfow, 40);
    EXPECT_TRUE(follower().xMove);
    EXPECT_EQ(follower().ySmooth, 5);
    EXPECT_EQ(follower().yMargin, 0);
    // 66 - 53 × 0.5 = 39.5, so the zoom ends one half-degree step past the target of 40, not on
    // it.
    EXPECT_EQ(framesUntil([&] { return zoom.zoomquit == 1; }), 53);
    EXPECT_FLOAT_EQ(lens.fieldOfView, 39.5f);
    frames(1);
    EXPECT_EQ(world.time().timeScale(), 3) << "tScale once zoomed";

    frames(100);
    EXPECT_EQ(zoom.zoomquit, 1) << "still rising at 20: the close-up stays";
    EXPECT_FLOAT_EQ(lens.fieldOfView, 39.5f);

    // 20 held the close-up and 11.9 ends it, so the player need not be falling, just rising more
    // slowly.
    body().velocity = {0, 11.9f};
    frames(1);
    EXPECT_EQ(zoom.zoomquit, 0);
    EXPECT_TRUE(logged("zoommmmmmmmmmmmmmmoutttttttttttt"));
    // Comparing for equality works here because half-degree steps from 39.5 to 66 are exact in
    // floating point.
    ASSERT_GE(framesUntil([&] { return lens.fieldOfView == 66; }), 0);
    EXPECT_FALSE(follower().xMove);
    EXPECT_EQ(follower().ySmooth, 2);
    EXPECT_EQ(follower().yMargin, 1);
    frames(1);
    EXPECT_EQ(world.time().timeScale(), 1);
}

TEST_F(zoomEvt_njbTest, WithoutNjbJumpItIsASwayingOrthographicCloseUp)
{
    // A tilt that differs from the default, so the check after the zoom can tell that the rotation
    // was put back and not merely cleared by the sway.
    closeUp.setRotation(platform::Quat::euler(0, 0, 10));
    zoom.zoomevt();
    EXPECT_EQ(zoom.camloc, (Vec3{1, 2, -10}));
    EXPECT_TRUE(closeUp.get<platform::CameraSway>()->enabled());
    EXPECT_FLOAT_EQ(closeUp.get<platform::Camera>()->orthographicSize, 1.78f);
    ASSERT_GE(framesUntil([&] { return zoom.zoomquit == 1; }), 0);

    body().velocity = {0, 0};
    frames(1);
    EXPECT_EQ(zoom.zoomquit, 0);
    EXPECT_FALSE(closeUp.get<platform::CameraSway>()->enabled());
    EXPECT_EQ(closeUp.position(), (Vec3{1, 2, -10}));
    EXPECT_EQ(closeUp.rotation(), platform::Quat::euler(0, 0, 10));
    EXPECT_FLOAT_EQ(closeUp.get<platform::Camera>()->orthographicSize, 6.02f);
}

TEST_F(zoomEvt_njbTest, TheBugBattleMenuKeepsTheTimeScale)
{
    world.createObject("njbJump");
    // With this object present neither tScale nor the closing scale of 1 is applied: the 20 set by
    // the fixture survives both zooms.
    world.createObject("njbj_uiMenu");
    zoom.zoomevt();
    ASSERT_GE(framesUntil([&] { return zoom.zoomquit == 1; }), 0);
    body().velocity = {0, 0};
    ASSERT_GE(framesUntil([&] { return lens.fieldOfView == 66; }), 0);
    frames(1);
    EXPECT_EQ(world.time().timeScale(), 20);
}

TEST_F(zoomEvt_njbTest, WithoutAPlayerTheZoomEndsAtOnce)
{
    world.createObject("njbJump");
    // Renamed, not destroyed, since the zoom itself sits on this object. The lookup by name then
    // finds no player, and the zoom is marked as done with the lens still at 66.
    playerCube.setName("gone");
    zoom.zoomevt();
    EXPECT_EQ(zoom.zoomquit, 1);
    EXPECT_EQ(lens.fieldOfView, 66);
}

TEST_F(zoomEvt_njbTest, TheOpeningZoomHoldsThirtyFiveThenWidensBack)
{
    // Started by name, which bypasses the random draw that normally decides on it.
    zoom.startSequence("stybrFst");
    EXPECT_EQ(lens.fieldOfView, 35);
    EXPECT_EQ(follower().ySmooth, 5);
    // 6 × 0.02 × 20 = 2.4 game seconds, still inside the hold. Two more frames make 3.2, by which
    // time the widening has begun.
    frames(6);  // 2.4 game seconds at 20
    EXPECT_EQ(lens.fieldOfView, 35);
    frames(2);
    EXPECT_GT(lens.fieldOfView, 35);
    ASSERT_GE(framesUntil([&] { return !zoom.isSequenceRunning("stybrFst"); }), 0);
    EXPECT_EQ(lens.fieldOfView, 66);
    // The lens went down to 35, but the resting value must not follow it, or later zooms would
    // return to the wrong width.
    EXPECT_EQ(zoom.fow, 66);
    EXPECT_EQ(follower().ySmooth, 2);
}

// Before its first frame a "Player" draws one chance in three, and only low
// in the sky does the opening zoom start.
struct OpeningCase {
    const char* what;
    int draw;
    float alti;
    bool opens;
};

class zoomEvt_njbOpening : public CameraSceneTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(zoomEvt_njbOpening, BeforeTheFirstFrame)
{
    const OpeningCase& c = GetParam();
    world.createObject("altitude").add<Score>().alti = c.alti;
    auto& p = player();
    // The seed and the altitude have to be in place before the component's first frame, which
    // draws and decides. A draw of 0 opens at 9.9 but not at 10, so the height limit is exclusive.
    seedFirstDraw(0, 3, c.draw);
    auto& zoom = p.add<zoomEvt_njb>();
    frames(1);
    EXPECT_EQ(zoom.isSequenceRunning("stybrFst"), c.opens);
}

INSTANTIATE_TEST_SUITE_P(Cases, zoomEvt_njbOpening,
                         ::testing::Values(OpeningCase{"aZeroLowDown", 0, 9.9f, true}, OpeningCase{"aZeroAtTen", 0, 10, false},
                                           OpeningCase{"aOneLowDown", 1, 0, false}),
                         [](const auto& param) { return std::string(param.param.what); });

} // namespace
} // namespace world_test
