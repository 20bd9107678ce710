/*
 * Runs a swaying camera in a test world and checks that the sway stays an offset on top of the
 * position others give it. Disabling the component has to take out that offset and any roll.
 */
#include "support/TestWorld.hpp"

#include "platform/render/CameraSway.hpp"

using namespace platform;
using testing_support::WorldTest;

namespace {

using CameraSwayTest = WorldTest;

TEST_F(CameraSwayTest, SwaysAroundWhereOthersPutItAndRestoresWhenDisabled)
{
    SceneObject& cam = world.createObject("cam");
    cam.setLocalPosition({1, 2, -10});
    auto& sway = cam.add<CameraSway>();
    sway.amplitude = {0.5f, 0.5f};
    frames(10);
    EXPECT_NE(cam.localPosition(), (Vec3{1, 2, -10}));
    EXPECT_LE(std::abs(cam.localPosition().x - 1), 0.5f + 1e-5f);

    cam.setLocalPosition(cam.localPosition() + Vec3{3, 0, 0}); // someone else moves it
    sway.setEnabled(false);
    EXPECT_NEAR(cam.localPosition().x, 4, 1e-5);
    EXPECT_NEAR(cam.localPosition().y, 2, 1e-5);
    // A rotation quaternion and its negative are the same turn, so w may be 1 or -1.
    EXPECT_NEAR(std::abs(cam.localRotation().w), 1, 1e-5) << "no roll left";
}

} // namespace
