/*
 * Checks when values written to bodies, transforms and layers take effect in the simulation and
 * when results come back. The tests build objects with boxAt(), let frames() step the world, then
 * read the component fields, probe places with overlapPoint() or compare journal lines. One frame
 * here is one step of 0.02 s with gravity of 9.81 downwards, which the expected numbers rely on.
 * Loops over cases destroy their objects and run one more frame, so that leftovers don't turn up
 * in the next case's queries.
 */
#include "PhysicsTestWorld.hpp"

using namespace platform;
using testing_support::journal;
using BodyTest = testing_support::PhysicsWorldTest;

TEST_F(BodyTest, GravityScaleSignChangeFallsTheOtherWayWithVelocityUnchanged)
{
    SceneObject& cube = boxAt("cube", 0, 0, BodyType2D::Dynamic);
    Body2D& body = *cube.get<Body2D>();
    frames(10);
    // Ten steps add up to about -1.96, so the body is clearly moving down before its gravity is
    // turned round.
    const float falling = body.velocity.y;
    ASSERT_LT(falling, -1.0f);
    body.gravityScale = -1;
    EXPECT_FLOAT_EQ(body.velocity.y, falling) << "the flip alone keeps the velocity";
    frames();
    EXPECT_NEAR(body.velocity.y, falling + 9.81f * 0.02f, 1e-3f);
    // Counting the step above, 31 steps at +0.196 each turn -1.96 into about +4.1. The body ends
    // roughly 0.5 above its start, having made up for the 0.2 it fell at first.
    frames(30);
    EXPECT_GT(body.velocity.y, 0.0f);
    EXPECT_GT(cube.position().y, 0.0f) << "the pose is written back to the object";
}

TEST_F(BodyTest, ForceActsForOneStepAndImpulseAtOnce)
{
    SceneObject& cube = boxAt("cube", 0, 0, BodyType2D::Dynamic);
    Body2D& body = *cube.get<Body2D>();
    body.gravityScale = 0;
    body.mass = 2;
    frames();
    body.addImpulse({4, 0});
    // Read with no frame in between: 4 / mass 2 = 2 is already in the field.
    EXPECT_FLOAT_EQ(body.velocity.x, 2.0f);
    body.addForce({0, 100});
    frames();
    EXPECT_NEAR(body.velocity.y, 100 / 2.0f * 0.02f, 1e-4f);
    frames(3);
    // Had the force stayed on, three more steps would have brought this to 4.
    EXPECT_NEAR(body.velocity.y, 1.0f, 1e-4f) << "the force lasted one step";
    EXPECT_NEAR(body.velocity.x, 2.0f, 1e-4f);
}

TEST_F(BodyTest, TorqueImpulseSpinsADynamicBodyOnceAndLeavesAKinematicOneAlone)
{
    SceneObject& cube = boxAt("cube", 0, 0, BodyType2D::Dynamic);
    SceneObject& wall = boxAt("wall", 3, 0, BodyType2D::Kinematic);
    Body2D& body = *cube.get<Body2D>();
    body.gravityScale = 0;
    // Drag would slow the spin during the three later frames and spoil the comparison with the
    // first reading.
    body.angularDrag = 0;
    body.addTorqueImpulse(-0.5f);
    wall.get<Body2D>()->addTorqueImpulse(5);
    EXPECT_FLOAT_EQ(body.angularVelocity, 0.0f) << "given with the next step";
    frames();
    const float spin = body.angularVelocity;
    EXPECT_LT(spin, -1.0f);
    frames(3);
    EXPECT_NEAR(body.angularVelocity, spin, 1e-3f) << "an impulse, not a lasting torque";
    EXPECT_FLOAT_EQ(wall.get<Body2D>()->angularVelocity, 0.0f);
}

TEST_F(BodyTest, TransformSetByABehaviourMovesTheColliderBeforeTheNextStep)
{
    enum class Moved { DynamicBody, BodylessCollider, ChildOfBody };
    const std::pair<const char*, Moved> cases[] = {
        {"DynamicBody", Moved::DynamicBody},
        {"BodylessCollider", Moved::BodylessCollider},
        {"ChildOfBody", Moved::ChildOfBody},
    };
    for (const auto& [name, moved] : cases) {
        SCOPED_TRACE(name);
        // The bodyless case passes no body type, so its collider stands in the world by itself;
        // the other two hang on a dynamic root.
        SceneObject& root = boxAt("root", 0, 0, moved == Moved::BodylessCollider ? std::nullopt
                                                                                 : std::optional(BodyType2D::Dynamic));
        if (auto* body = root.get<Body2D>()) body->gravityScale = 0;
        SceneObject* target = &root;
        if (moved == Moved::ChildOfBody) {
            // The root's own box covers the same place as the child's. Left enabled, it would make
            // the query below return two colliders and would hide whether the child's box had
            // moved.
            root.get<BoxCollider2D>()->setEnabled(false);
            target = &boxAt("child", 0, 0, std::nullopt, false, {1, 1}, &root);
        }
        frames();
        ASSERT_EQ(physics.overlapPoint({0, 0}).size(), 1u);
        target->setPosition({7, 3, 0});
        frames();
        // The step writes poses back to objects, so this shows that the old pose did not overwrite
        // the place just set.
        EXPECT_FLOAT_EQ(target->position().x, 7.0f);
        EXPECT_EQ(physics.overlapPoint({7, 3}).size(), 1u);
        EXPECT_TRUE(physics.overlapPoint({0, 0}).empty());
        world.destroy(root);
        frames();
    }
}

namespace {
// Moves another object away when its trigger begins to overlap something.
class MoveOnBegin : public Behaviour {
public:
    static const ClassInfo& info()
    {
        static const ClassInfo info = ClassBuilder<MoveOnBegin>("MoveOnBegin").build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }
    SceneObject* target = nullptr;
    void onTriggerBegin(const Contact2D&) override
    {
        // Runs while reports are being handed out, so the new place is set after the step that
        // found the overlap.
        if (target) target->setPosition({20, 0, 0});
    }
};
} // namespace

TEST_F(BodyTest, AColliderMovedByAReportIsInItsNewPlaceAtTheNextStep)
{
    // Nothing else moves, so the step after the report is the only one that
    // can take the move over.
    SceneObject& sensor = boxAt("sensor", 0, 0, BodyType2D::Kinematic, true);
    SceneObject& wall = boxAt("wall", 5, 0, std::nullopt);
    frames();  // the colliders join, apart
    // Set after the first frame, with the wall 5 away, so the target is known before the pair
    // first overlaps.
    sensor.add<MoveOnBegin>().target = &wall;
    wall.setPosition({0.4f, 0, 0});
    // The overlap has to be found, the report has to move the wall to 20, and a later step has to
    // notice the parting; four frames leave room for that.
    frames(4);
    ASSERT_EQ(linesOf("sensor:triggerBegin"), std::vector<std::string>{"sensor:triggerBegin:wall"});
    EXPECT_EQ(physics.overlapPoint({20, 0}).size(), 1u) << "the wall's collider went with it";
    EXPECT_EQ(linesOf("sensor:triggerEnd"), std::vector<std::string>{"sensor:triggerEnd:wall"});
}

TEST_F(BodyTest, AColliderUnderABodyFollowsWhatPlacesItOnTheBody)
{
    // Chunks far from the origin, moved by odd steps: the tile's place is
    // tracked by what sits between it and its body, not by world coordinates.
    enum class Change { BodyMoves, HolderMoves, MovedToAnotherBody };
    const std::pair<const char*, Change> cases[] = {
        {"BodyMoves", Change::BodyMoves},
        {"HolderMoves", Change::HolderMoves},
        {"MovedToAnotherBody", Change::MovedToAnotherBody},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        // A kinematic body with no collider of its own, so the tile is the one shape a query can
        // find on it.
        auto chunkAt = [&](const char* chunkName, float x) -> SceneObject& {
            SceneObject& chunk = world.createObject(chunkName);
            chunk.setPosition({x, 0, 0});
            chunk.add<Body2D>().bodyType = BodyType2D::Kinematic;
            return chunk;
        };
        SceneObject& first = chunkAt("first", 10.3f);
        SceneObject& second = chunkAt("second", 30.3f);
        SceneObject& holder = world.createObject("holder", &first);
        // 10.3 + 0.7 puts the holder at (11, -1), the very place given to the tile, whose local
        // offset is therefore zero.
        holder.setLocalPosition({0.7f, -1, 0});
        SceneObject& tile = boxAt("tile", 11, -1, std::nullopt, false, {0.5f, 0.5f}, &holder);
        frames();
        ASSERT_EQ(physics.overlapPoint({11, -1}).size(), 1u);
        Vec2 expected{11, -1};
        switch (change) {
        case Change::BodyMoves:
            for (int i = 0; i < 10; ++i) {
                first.setPosition(first.position() - Vec3{0.0137f, 0, 0});
                frames();
            }
            // Ten moves of 0.0137 shift the tile by 0.137, to about x = 10.863. Reading its
            // position avoids repeating the rounding of the sums.
            expected = {tile.position().x, tile.position().y};
            break;
        case Change::HolderMoves:
            holder.setLocalPosition({0.7f, 2, 0});
            frames();
            expected = {11, 2};
            break;
        case Change::MovedToAnotherBody:
            // The tile keeps its world place when it changes parent, 19.3 to the left of the
            // second chunk. Moving that chunk from 30.3 to 40.3 then takes the tile from 11 to 21.
            tile.setParent(&second);
            frames();
            second.setPosition({40.3f, 0, 0});
            frames();
            expected = {21, -1};
            break;
        }
        EXPECT_EQ(physics.overlapPoint(expected).size(), 1u);
        // After the small move the tile still spans about 10.61 to 11.11 and covers the old point,
        // so that case is exempt from the check.
        EXPECT_TRUE(change == Change::BodyMoves || physics.overlapPoint({11, -1}).empty());
        world.destroy(first);
        world.destroy(second);
        frames();
    }
}

TEST_F(BodyTest, AColliderEnabledWhileItsBodyIsMovedJoinsWhereTheBodyNowIs)
{
    SceneObject& root = boxAt("root", 0, 0, BodyType2D::Dynamic);
    root.get<Body2D>()->gravityScale = 0;
    auto& second = root.add<BoxCollider2D>();
    second.size = {0.5f, 0.5f};
    second.offset = {0, 2};
    second.setEnabled(false);
    frames();
    root.setPosition({0, 5, 0});
    second.setEnabled(true);
    frames();
    EXPECT_EQ(physics.overlapPoint({0, 7}).size(), 1u);
    // y = 12 is where the box would land if the move by 5 were counted twice, once in the body's
    // pose and once in the box's own offset.
    EXPECT_TRUE(physics.overlapPoint({0, 12}).empty());
}

namespace {
// Layer numbers index the list the test loads: 0 is Default, 1 is Player and 2 is Ghost. The
// ignored pair appears in both orders because the rule has to be symmetric.
struct LayerCase {
    const char* name;
    int cubeLayer;
    int groundLayer;
    bool landsOnGround;
};
const LayerCase layerCases[] = {
    {"SameLayerCollides", 0, 0, true},
    {"OtherLayerCollides", 0, 2, true},
    {"IgnoredPairFallsThrough", 1, 2, false},
    {"IgnoredPairEitherOrder", 2, 1, false},
};
} // namespace

TEST_F(BodyTest, CollisionMatrixKeepsIgnoredLayersApart)
{
    world.sceneSettings()["physics"] = {{"layers", {"Default", "Player", "Ghost"}}, {"ignore", nlohmann::json::array({{"Player", "Ghost"}})}};
    // The settings are taken over here, so they must be written first.
    physics.sceneLoaded();
    for (const LayerCase& c : layerCases) {
        SCOPED_TRACE(c.name);
        SceneObject& ground = boxAt("ground", 0, -1, std::nullopt, false, {10, 1});
        SceneObject& cube = boxAt("cube", 0, 0.5f, BodyType2D::Dynamic);
        ground.setLayer(c.groundLayer);
        cube.setLayer(c.cubeLayer);
        frames(50);
        // The ground's top is at -0.5, so a landed cube rests at y = 0, while one that falls
        // freely for 50 steps ends near -4.5. The limit of -0.6 separates the two.
        EXPECT_EQ(cube.position().y > -0.6f, c.landsOnGround) << cube.position().y;
        world.destroy(ground);
        world.destroy(cube);
        frames();
    }
}

TEST_F(BodyTest, LayerChangeRefiltersAtTheNextStep)
{
    world.sceneSettings()["physics"] = {{"ignore", nlohmann::json::array({{0, 5}})}};
    physics.sceneLoaded();
    boxAt("ground", 0, -1, std::nullopt, false, {10, 1});
    SceneObject& cube = boxAt("cube", 0, 0.5f, BodyType2D::Dynamic);
    frames(30);
    ASSERT_GT(cube.position().y, -0.6f);
    // One line after 30 frames: the resting contact neither ends nor begins again.
    ASSERT_EQ(testing_support::PhysicsWorldTest::linesOf("cube:"), (std::vector<std::string>{"cube:contactBegin:ground"}));
    EXPECT_NEAR(cube.get<testing_support::ContactRecorder>()->lastContact.normal.y, 1.0f, 1e-3f) << "points towards the cube";
    // The cube already rests on the ground, so the standing contact has to be dropped as well, not
    // just future ones.
    cube.setLayer(5);
    frames(50);
    EXPECT_LT(cube.position().y, -2.0f);
}

TEST_F(BodyTest, BodyTypeChangedInsideAReportWaitsForTheStepsEnd)
{
    struct Freezer : Behaviour {
        static const ClassInfo& info()
        {
            static const ClassInfo info = ClassBuilder<Freezer>("Freezer").build();
            return info;
        }
        const ClassInfo& classInfo() const override { return info(); }
        void onTriggerBegin(const Contact2D& c) override
        {
            // c.body is the other side's body and is null for a collider without one.
            if (c.body) c.body->bodyType = BodyType2D::Static;
        }
    };
    SceneObject& zone = boxAt("zone", 0, -3, std::nullopt, true, {4, 1});
    zone.add<Freezer>();
    SceneObject& cube = boxAt("cube", 0, 0, BodyType2D::Dynamic);
    frames(60);
    // The zone's top is at -2.5, so the overlap begins once the cube's centre passes -2; the
    // tolerance lets it sink a little before it stops.
    EXPECT_NEAR(cube.position().y, -3.0f, 0.8f) << "stopped in the zone";
    const float y = cube.position().y;
    frames(10);
    EXPECT_FLOAT_EQ(cube.position().y, y);
}
