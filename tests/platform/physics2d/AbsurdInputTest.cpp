// Absurd values written into bodies and colliders by behaviours never reach
// Box2D: the world keeps stepping and the other bodies are untouched.

#include "platform/core/Log.hpp"
#include "PhysicsTestWorld.hpp"

#include <cmath>
#include <limits>

using namespace platform;

namespace {

// Mutes the log's echo and empties the log before the test body runs, so logged() searches lines
// from the current test. The destructor turns the echo back on for the tests that follow.
class AbsurdInputTest : public testing_support::PhysicsWorldTest {
protected:
    AbsurdInputTest()
    {
        log().setEcho(false);
        log().clear();
    }
    ~AbsurdInputTest() override { log().setEcho(true); }

    // Matches a substring, so callers can pass the object's name with the start of the message and
    // leave the rest of the wording open.
    static bool logged(const std::string& fragment)
    {
        for (const auto& l : log().lines()) {
            if (l.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
};

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

TEST_F(AbsurdInputTest, BodyValuesThatAreNotFiniteAreResetBeforeTheStep)
{
    SceneObject& bad = boxAt("bad", 0, 0, BodyType2D::Dynamic);
    SceneObject& good = boxAt("good", 5, 0, BodyType2D::Dynamic);
    frames();
    Body2D& body = *bad.get<Body2D>();
    body.velocity = {nan, inf};
    body.angularVelocity = inf;
    body.gravityScale = nan;
    body.mass = -inf;
    body.addForce({1e30f, 0});
    body.addImpulse({nan, 0});
    frames(5);
    EXPECT_TRUE(std::isfinite(bad.position().x) && std::isfinite(bad.position().y));
    EXPECT_TRUE(std::isfinite(body.velocity.x) && std::isfinite(body.velocity.y));
    EXPECT_LT(good.position().y, 0.0f) << "the rest of the world still falls";
    EXPECT_TRUE(logged("bad: Body2D values"));
}

TEST_F(AbsurdInputTest, AColliderOfAbsurdSizeIsLeftOutOfThePhysics)
{
    for (Vec2 size : {Vec2{nan, 1}, Vec2{1, inf}, Vec2{1e30f, 1}}) {
        // Without a body the wall stands still. If it had a shape one unit high, the faller would
        // come to rest at y = 1; falling freely for 60 steps of 0.02 s it drops about 7 units,
        // well past -1.
        SceneObject& wall = boxAt("wall", 0, 0, std::nullopt, false, size);
        SceneObject& faller = boxAt("faller", 0, 3, BodyType2D::Dynamic);
        frames(60);
        EXPECT_LT(faller.position().y, -1.0f) << "nothing stops it: the wall has no shape";
        EXPECT_TRUE(std::isfinite(faller.position().y));
        world.destroy(wall);
        world.destroy(faller);
        frames();
    }
    EXPECT_TRUE(logged("wall: a collider shape"));
}

TEST_F(AbsurdInputTest, AMoveToNanKeepsTheBodyWhereItWas)
{
    SceneObject& cube = boxAt("playerCube", 1, 0, BodyType2D::Kinematic);
    frames();
    cube.setPosition({nan, 0, 0});
    frames(3);
    // A NaN left in the object would fail this comparison too, so the old place has to be back in
    // the transform, not just in the simulation.
    EXPECT_FLOAT_EQ(cube.position().x, 1);
}

} // namespace
