/*
 * Checks the camera's mapping between world units and a 1280 by 720 screen, its view size in
 * perspective, and the choice of the main camera. The fixture makes the cameras, and their
 * positions and rotations are set through the objects that carry them.
 */
#include "RenderWorld.hpp"

#include <cmath>

using namespace platform;

namespace {

using CameraTest = RenderWorld;

TEST_F(CameraTest, MapsWorldAndScreenBothWaysWithRoll)
{
    Camera& c = camera("cam", {2, 1, -10});
    EXPECT_FLOAT_EQ(c.pixelsPerUnit(), 72);
    Vec2 centre = c.worldToScreen({2, 1, 0});
    EXPECT_FLOAT_EQ(centre.x, 640);
    EXPECT_FLOAT_EQ(centre.y, 360);
    Vec2 upRight = c.worldToScreen({3, 2, 0});
    EXPECT_FLOAT_EQ(upRight.x, 712);
    EXPECT_FLOAT_EQ(upRight.y, 288) << "world y up is screen y down";

    c.object().setEulerAngles({0, 0, 90});
    // After the turn the camera's up axis is world -x. The point lies one unit along +x, so it is
    // one unit below the centre: 360 + 72 = 432.
    Vec2 turned = c.worldToScreen({3, 1, 0}); // to the camera's right before the turn
    EXPECT_NEAR(turned.x, 640, 1e-3);
    EXPECT_NEAR(turned.y, 432, 1e-3) << "a camera turned left sees +x below its centre";
    Vec3 back = c.screenToWorld(turned);
    EXPECT_NEAR(back.x, 3, 1e-4);
    EXPECT_NEAR(back.y, 1, 1e-4);
}

TEST_F(CameraTest, PerspectiveShowsThePlaneAtItsDistance)
{
    Camera& c = camera("cam", {0, 0, -10});
    c.orthographic = false;
    c.fieldOfView = 60;
    // Half of the 60 degree angle at distance 10 gives 10 * tan(30°), about 5.77 units.
    EXPECT_NEAR(c.halfHeight(), 10 * std::tan(30 * 3.14159265 / 180), 1e-4);
    Vec2 min, max;
    c.viewRect(min, max);
    EXPECT_NEAR(max.y, c.halfHeight(), 1e-4);
    EXPECT_NEAR(max.x, c.halfHeight() * 16 / 9, 1e-4);
}

TEST_F(CameraTest, MainIsTheNewestEnabledMainCamera)
{
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& a = camera("a", {});
    a.object().setTag("MainCamera");
    Camera& b = camera("b", {});
    b.object().setTag("MainCamera");
    camera("untagged", {});
    // The untagged camera is newer than both, yet it does not count.
    EXPECT_EQ(Camera::main(), &b);
    b.setEnabled(false);
    EXPECT_EQ(Camera::main(), &a);
    a.object().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace
