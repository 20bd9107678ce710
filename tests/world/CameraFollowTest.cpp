/*
 * Runs CameraFollow a few frames at a time against a player placed by hand and compares the
 * camera's local position with worked-out values. The follower starts disabled, so a test sets up
 * the player and the follower's options first, then enables it and steps the frames. Enabling
 * takes hold of the player, and a frame loop then eases the camera toward it. A table covers
 * single steps; the tests after it cover the clamp box, the enable cycle, player lookup and a
 * camera under a rig.
 */
#include "world/CameraFixture.hpp"

#include <gtest/gtest.h>

namespace world_test {
namespace {

using platform::Vec3;

class CameraFollowTest : public CameraSceneTest {
protected:
    // Has to be declared before the follower, which is looked up on this camera during member
    // initialisation.
    platform::Camera& camera = mainCamera();
    CameraFollow& follower = followerOf(camera);

    Vec3 at() const { return camera.object().localPosition(); }
};

// One frame of tracking from a placement; the defaults are the class's
// (margins 2 and 1, smooth rates 5 and 2), so at time scale 1 a frame eases
// x by a tenth and y by a twenty-fifth of the way.
struct TrackCase {
    // Becomes the test's name suffix, so it must be unique in the table and made of letters and
    // digits.
    const char* what;
    Vec3 camera;
    Vec3 player;
    Vec3 expected;
    bool xMove = true;
    bool yMove = true;
    float timeScale = 1;
    float yMargin = 1;
};

class CameraFollowTracks : public CameraFollowTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(CameraFollowTracks, OneFrame)
{
    const TrackCase& c = GetParam();
    world.time().setTimeScale(c.timeScale);
    frames(1);  // the scale applies from the next frame
    camera.object().setLocalPosition(c.camera);
    // The player must exist before the follower is enabled, as enabling is when it is looked up.
    player(c.player);
    follower.xMove = c.xMove;
    follower.yMove = c.yMove;
    follower.yMargin = c.yMargin;
    follower.setEnabled(true);
    frames(1);
    EXPECT_NEAR(at().x, c.expected.x, 1e-5f);
    EXPECT_NEAR(at().y, c.expected.y, 1e-5f);
    EXPECT_EQ(at().z, c.camera.z) << "its own z is kept";
}

// At time scale 1, x eases by 5 x 0.02 = 0.1 of the distance, so a player 3 to the right gives
// 0.3. Height eases by 2 x 0.02 = 0.04, so 5 above gives 0.2 and 2.9 below gives -0.116. A player
// 3 or more below is past the limit for following down. With xMove off, x eases toward 0 instead,
// from 3 to 2.7.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraFollowTracks,
    ::testing::Values(TrackCase{"insideTheMarginsStays", {0, 0, -10}, {1.9f, 0.9f, 0}, {0, 0, -10}},
                      TrackCase{"rightOfTheMarginEasesATenth", {0, 0, -10}, {3, 0, 0}, {0.3f, 0, -10}},
                      TrackCase{"aboveTheMarginEasesUp", {0, 0, -10}, {0, 5, 0}, {0, 0.2f, -10}},
                      TrackCase{"threeBelowIsNotFollowedDown", {0, 0, -10}, {0, -3, 0}, {0, 0, -10}},
                      TrackCase{"twoPointNineBelowIs", {0, 0, -10}, {0, -2.9f, 0}, {0, -0.116f, -10}},
                      TrackCase{"noXMoveEasesBackToZero", {3, 0, -10}, {3, 0, 0}, {2.7f, 0, -10}, false},
                      TrackCase{"noXMoveAtZeroStays", {0, 0, -10}, {5, 0, 0}, {0, 0, -10}, false},
                      TrackCase{"noYMoveKeepsTheHeight", {0, 0, -10}, {0, 5, 0}, {0, 0, -10}, true, false},
                      TrackCase{"aNegativeMarginAlwaysFollows", {0, 0, -10}, {0, 0.5f, 0}, {0, 0.02f, -10}, true, true, 1, -2},
                      // At 20 a frame is 0.4 game seconds: 5 x 0.4 clamps to 1, 2 x 0.4 is 0.8.
                      TrackCase{"atTwentyXSnapsAndYEasesMost", {0, 0, -10}, {3, 2, 0}, {3, 1.6f, -10}, true, true, 20}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(CameraFollowTest, TheClampBoxHoldsTheCamera)
{
    auto& p = player({10, 10, 0});
    follower.MaxMinClamp = true;
    follower.minXAndY = {-1, -0.5f};
    follower.maxXAndY = {0.2f, 0.5f};
    follower.setEnabled(true);
    frames(100);
    EXPECT_FLOAT_EQ(at().x, 0.2f);
    EXPECT_FLOAT_EQ(at().y, 0.5f);
    // The height is -2 and not -10 because the follower ignores a player 3 or more below. From 0.5
    // the gap is 2.5, and at the lower bound of -0.5 it is still 1.5, outside the margin of 1, so
    // the camera reaches the bound.
    p.setPosition({-10, -2, 0});
    frames(100);
    EXPECT_FLOAT_EQ(at().x, -1);
    EXPECT_FLOAT_EQ(at().y, -0.5f);
}

TEST_F(CameraFollowTest, WithTheCharacterSelectionShowingTheCameraNeverMoves)
{
    auto& p = player({5, 5, 0});
    world.createObject("chaSelect");
    follower.setEnabled(true);
    // Without the "chaSelect" object these spots would draw the camera: they lie beyond the x
    // margin, the y margin or both.
    for (Vec3 spot : {Vec3{5, 5, 0}, Vec3{-6, 0, 0}, Vec3{0, 2.9f, 0}, Vec3{9, -9, 0}}) {
        p.setPosition(spot);
        frames(5);
        EXPECT_EQ(at(), (Vec3{0, 0, -10}));
    }
    // The player now stands at x 9, well past the margin of 2, so a false here comes from the
    // selection and not from the distance.
    EXPECT_FALSE(follower.CheckXMargin());
    EXPECT_FALSE(follower.CheckYMargin());
}

TEST_F(CameraFollowTest, TracksExactlyWhileEnabled)
{
    auto& p = player({10, 0, 0});
    frames(3);
    EXPECT_EQ(at().x, 0) << "starts disabled as the scene set it";
    EXPECT_FALSE(follower.player) << "nothing is followed before the first enable";

    follower.setEnabled(true);
    EXPECT_EQ(follower.player.get(), &p) << "takes playerCube when enabled";
    frames(1);
    const float followed = at().x;
    EXPECT_GT(followed, 0);

    follower.setEnabled(false);
    frames(5);
    EXPECT_EQ(at().x, followed) << "the loop ends with the behaviour";
    // Switched on, off and on within one frame. A loop left over from the first enable would step
    // twice: from 1 the camera should reach 1.9, while two steps would give 2.71.
    follower.setEnabled(true);
    follower.setEnabled(false);
    follower.setEnabled(true);
    frames(1);
    EXPECT_NEAR(at().x, followed + (10 - followed) * 0.1f, 1e-5f) << "one step a frame, however often it was enabled";
}

TEST_F(CameraFollowTest, ALostPlayerIsLookedUpAgain)
{
    auto& first = player({0, 0, 0});
    follower.setEnabled(true);
    world.destroy(first);
    frames(1);
    EXPECT_FALSE(follower.player);
    auto& second = player({3, 0, 0});
    // One frame is enough both to find the new player and to take a step toward it: a tenth of 3.
    frames(1);
    EXPECT_EQ(follower.player.get(), &second);
    EXPECT_NEAR(at().x, 0.3f, 1e-5f);
}

TEST_F(CameraFollowTest, WithoutAnyPlayerNothingMoves)
{
    // Placed away from the origin so that easing back to a resting position would show.
    camera.object().setLocalPosition({1, 1, -10});
    follower.setEnabled(true);
    frames(3);
    EXPECT_EQ(at(), (Vec3{1, 1, -10}));
}

// Under a rig the resting framing is x = 0 of the rig, wherever the rig stands.
TEST_F(CameraSceneTest, TheFollowerTracksInItsRigsSpace)
{
    auto& rig = world.createObject("rig");
    rig.setPosition({10, 0, 0});
    platform::Camera& camera = mainCamera({0, 0, -10}, &rig);
    CameraFollow& follower = followerOf(camera);
    auto& p = player({9.5f, 0, 0});
    follower.setEnabled(true);
    frames(1);
    EXPECT_EQ(camera.object().localPosition().x, 0) << "the player is 0.5 from the camera, not 9.5";

    // The player is 3 from the rig in the rig's space, so the local x becomes 0.3 and the world x
    // 10 + 0.3. Easing on world coordinates would give a different step.
    p.setPosition({13, 0, 0});
    frames(1);
    EXPECT_NEAR(camera.object().localPosition().x, 0.3f, 1e-5f);
    EXPECT_NEAR(camera.object().position().x, 10.3f, 1e-5f);
}

TEST_F(CameraFollowTest, PassCamRenamesTheTaggedObjectOnlyWhenNoPlayerCubeExists)
{
    auto& hero = world.createObject("hero");
    hero.setTag("Player");
    follower.passCam();
    EXPECT_EQ(hero.name(), "playerCube");
    EXPECT_EQ(follower.player.get(), &hero);

    // A second tagged object: since hero now holds the name, passCam neither renames this one nor
    // switches the follower to it.
    auto& other = world.createObject("other");
    other.setTag("Player");
    follower.passCam();
    EXPECT_EQ(other.name(), "other") << "a playerCube exists already";
    EXPECT_EQ(follower.player.get(), &hero);
}

} // namespace
} // namespace world_test
