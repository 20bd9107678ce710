/*
 * Checks the questions a behaviour can ask of the 2D world, namely circle and point overlaps and
 * ray casts, along with the layer settings that filter them. The fixture tests query straight
 * after building their objects, with no frame in between, so the query itself has to bring in new
 * colliders. CollisionLayers is also tested alone, fed with JSON and no world.
 */
#include "PhysicsTestWorld.hpp"

#include "platform/physics2d/PolygonCollider2D.hpp"

using namespace platform;
using QueryTest = testing_support::PhysicsWorldTest;

TEST_F(QueryTest, OverlapCircleFindsCollidersOnTheMaskedLayersOnly)
{
    world.sceneSettings()["physics"] = {{"layers", {"Default", "Coin", "Wall"}}};
    physics.sceneLoaded();
    SceneObject& coin = boxAt("coin", 1, 0, std::nullopt, true);
    coin.setLayer(1);
    SceneObject& wall = boxAt("wall", -1, 0, BodyType2D::Static);
    wall.setLayer(2);
    boxAt("far", 10, 0, std::nullopt);

    const std::uint32_t coins = physics.layers().mask({"Coin"});
    auto found = physics.overlapCircle({0, 0}, 1, coins);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(&found[0]->object(), &coin);

    found = physics.overlapCircle({0, 0}, 1);
    // The trigger and the solid wall both count. Their boxes reach in to x = 0.5 and -0.5, inside
    // the radius of 1, while the third box starts at 9.5.
    EXPECT_EQ(found.size(), 2u);
    EXPECT_TRUE(physics.overlapCircle({0, 0}, 1, physics.layers().mask({"Default"})).empty());
}

TEST_F(QueryTest, RayCastHitsTheNearestColliderOnItsLayers)
{
    boxAt("near", 3, 0, std::nullopt);
    boxAt("far", 6, 0, std::nullopt);
    auto hit = physics.rayCast({0, 0}, {2, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name(), "near");
    // The near box starts at 3 - 0.5 = 2.5. The direction has length 2, so the distance is in
    // world units and not in multiples of the direction.
    EXPECT_NEAR(hit->distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
    EXPECT_FALSE(physics.rayCast({0, 0}, {0, 1}, 20));
    EXPECT_FALSE(physics.rayCast({0, 0}, {0, 0}, 20)) << "no direction, no hit";
}

TEST(CollisionLayersTest, BadEntriesAreSkippedAndTheRestApplies)
{
    CollisionLayers layers;
    // An unknown name drops its own pair, while the pair after it still applies and shows that a
    // name and a number can be mixed.
    layers.load({{"gravity", {0, 9.81}}, {"layers", {"Default", "Player"}}, {"ignore", nlohmann::json::array({{"Player", "Nope"}, {"Player", 0}})}},
                "test");
    EXPECT_FLOAT_EQ(layers.gravity().y, 9.81f);
    EXPECT_FALSE(layers.collide(1, 0));
    EXPECT_FALSE(layers.collide(0, 1));
    EXPECT_TRUE(layers.collide(1, 1));
    EXPECT_EQ(layers.index("Player"), 1);
    EXPECT_EQ(layers.name(7), "Layer7");
}

TEST_F(QueryTest, PolygonOutlinesBox2DCannotTakeAreRefusedWithALogLine)
{
    struct OutlineCase {
        const char* name;
        std::vector<Vec2> points;
        bool hasShape;
    };
    // Three points on one line enclose no area, and nine are more than the eight vertices a Box2D
    // polygon takes.
    const OutlineCase cases[] = {
        {"Triangle", {{-1, -1}, {1, -1}, {0, 1}}, true},
        {"TwoPoints", {{0, 0}, {1, 0}}, false},
        {"Collinear", {{0, 0}, {1, 0}, {2, 0}}, false},
        {"NinePoints", std::vector<Vec2>(9, Vec2{0, 0}), false},
    };
    log().setEcho(false);
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.name);
        log().clear();
        SceneObject& o = world.createObject(c.name);
        o.add<PolygonCollider2D>().points = c.points;
        EXPECT_EQ(physics.overlapPoint({0, -0.5f}).size(), c.hasShape ? 1u : 0u);
        // A refused outline has to leave a line in the log, a good one none.
        EXPECT_EQ(log().lines().empty(), c.hasShape);
        if (!log().lines().empty()) {
            EXPECT_NE(log().lines().back().find(c.name), std::string::npos) << "names the object";
        }
        world.destroy(o);
        frames();
    }
    log().setEcho(true);
}
