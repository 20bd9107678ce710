/*
 * Checks ray casts and begin reports in the 3D world, and that absurd values do not stop it. The
 * fixture registers Physics3D with the world, box() builds objects with a Recorder3D, and frames()
 * steps them so that the begins land in the shared journal. Ray casts need no frame first, as they
 * pick up new and moved colliders on their own.
 */
#include "platform/physics3d/Body3D.hpp"
#include "platform/physics3d/BoxCollider3D.hpp"
#include "platform/physics3d/Contact3D.hpp"
#include "platform/physics3d/Physics3D.hpp"
#include "platform/physics3d/SphereCollider3D.hpp"
#include "platform/core/Log.hpp"
#include "support/TestWorld.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace platform;
using testing_support::journal;

namespace {
// Notes begins and leaves ends and stays out, so the number of journal lines does not depend on
// how long a pair touches or whether it parts.
class Recorder3D : public Behaviour {
public:
    static const ClassInfo& info()
    {
        static const ClassInfo info = ClassBuilder<Recorder3D>("Recorder3D").build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }
    Contact3D last;
    void onContactBegin3D(const Contact3D& c) override { note("contactBegin", c); }
    void onTriggerBegin3D(const Contact3D& c) override { note("triggerBegin", c); }

private:
    void note(const char* hook, const Contact3D& c)
    {
        journal().push_back(object().name() + ":" + hook + ":" + c.object->name());
        last = c;
    }
};

class Physics3DTest : public testing_support::WorldTest {
protected:
    Physics3D physics{world};

    Physics3DTest() { world.addSubsystem(physics); }

    SceneObject& box(const std::string& name, Vec3 at, std::optional<BodyType3D> body, bool trigger = false)
    {
        SceneObject& o = world.createObject(name);
        o.setPosition(at);
        if (body) o.add<Body3D>().bodyType = *body;
        o.add<BoxCollider3D>().isTrigger = trigger;
        o.add<Recorder3D>();
        return o;
    }
};
} // namespace

TEST_F(Physics3DTest, RayPickFindsTheNearestColliderAndItsObject)
{
    box("far", {0, 0, 10}, std::nullopt);
    SceneObject& bug = world.createObject("bug");
    bug.setPosition({0, 0, 5});
    bug.add<SphereCollider3D>().radius = 1;

    auto hit = physics.rayCast({0, 0, 0}, {0, 0, 3});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &bug);
    // The sphere's near side is at 5 - 1 = 4. The direction has length 3, so the caller need not
    // pass a unit vector to get a distance in world units.
    EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);

    // Takes the sphere out of the ray's path, with no frame before the next cast.
    bug.setPosition({20, 0, 5});
    hit = physics.rayCast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit) << "a moved collider is picked where it is now";
    EXPECT_EQ(hit->object->name(), "far");
    EXPECT_FALSE(physics.rayCast({0, 0, 0}, {0, 1, 0}));
}

TEST_F(Physics3DTest, FallingBodyReportsOneContactBeginToBothSides)
{
    SceneObject& ground = box("ground", {0, -1, 0}, std::nullopt);
    ground.setLocalScale({10, 1, 10});
    SceneObject& bug = box("bug", {0, 1, 0}, BodyType3D::Dynamic);
    frames(60);
    // The order of the two sides is left open, so the lines are sorted.
    std::sort(journal().begin(), journal().end());
    EXPECT_EQ(journal(), (std::vector<std::string>{"bug:contactBegin:ground", "ground:contactBegin:bug"}));
    // The ground's top is at -0.5 and the bug's box reaches 0.5 below its centre, which puts the
    // centre at 0.
    EXPECT_NEAR(bug.position().y, 0.0f, 0.1f) << "rests on the ground";
    EXPECT_GT(bug.get<Recorder3D>()->last.normal.y, 0.9f) << "points from the ground to the bug";
}

TEST_F(Physics3DTest, KinematicTriggerMeetsAStaticCollider)
{
    SceneObject& swatter = box("swatter", {-3, 0, 0}, BodyType3D::Kinematic, true);
    swatter.get<Body3D>()->velocity = {10, 0, 0};
    box("wall", {0, 0, 0}, std::nullopt);
    // The velocity carries the swatter from x = -3 right through the wall: at 0.02 s a step, 30
    // steps cover 6 units. The parting is not journaled, which leaves one begin for each side.
    frames(30);
    ASSERT_EQ(journal().size(), 2u);
    EXPECT_EQ(journal().front(), "swatter:triggerBegin:wall");
}

namespace {
TEST_F(Physics3DTest, AbsurdBodyAndColliderValuesNeverReachBullet)
{
    log().setEcho(false);
    SceneObject& bad = box("bad", {0, 0, 0}, BodyType3D::Dynamic);
    SceneObject& huge = box("huge", {5, 0, 0}, std::nullopt);
    // If the infinite width reached the simulation, this box would overlap the bodies at x = 0 and
    // x = 10.
    huge.get<BoxCollider3D>()->size = {std::numeric_limits<float>::infinity(), 1, 1};
    SceneObject& good = box("good", {10, 0, 0}, BodyType3D::Dynamic);
    // Lets ordinary values in first, so the NaN and the huge force are given to a body that is
    // already being simulated.
    frames();
    bad.get<Body3D>()->velocity = {std::numeric_limits<float>::quiet_NaN(), 0, 0};
    bad.get<Body3D>()->addForce({1e30f, 0, 0});
    frames(10);
    EXPECT_TRUE(std::isfinite(bad.position().x) && std::isfinite(bad.position().y));
    EXPECT_TRUE(std::isfinite(good.position().y));
    EXPECT_LT(good.position().y, 0.0f) << "the rest of the world still falls";
    log().setEcho(true);
}
} // namespace
