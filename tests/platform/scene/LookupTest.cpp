/*
 * Checks how objects are found by name, tag, path and class, and what reparenting does to their
 * placement. World lookups by name or tag pass over objects that are inactive, themselves or
 * through a parent, while findChild and findPath return them as well. The tests change activity,
 * names or parents and compare the results by address.
 */
#include "support/TestWorld.hpp"

using namespace platform;
using testing_support::WorldTest;

using LookupTest = WorldTest;

TEST_F(LookupTest, SceneLookupsFindActiveObjectsOnlyButChildLookupsFindInactiveOnes)
{
    SceneObject& canvas = world.createObject("Canvas");
    SceneObject& clr = world.createObject("clr", &canvas);
    clr.setTag("panel");
    clr.setActive(false);

    EXPECT_EQ(world.find("clr"), nullptr);
    EXPECT_EQ(world.findWithTag("panel"), nullptr);
    EXPECT_EQ(canvas.findChild("clr"), &clr);
    EXPECT_EQ(world.findPath("Canvas/clr"), &clr);

    clr.setActive(true);
    EXPECT_EQ(world.find("clr"), &clr);
    EXPECT_EQ(world.findWithTag("panel"), &clr);

    // An inactive parent hides an active child from scene lookups.
    canvas.setActive(false);
    EXPECT_TRUE(clr.activeSelf());
    EXPECT_FALSE(clr.activeInHierarchy());
    EXPECT_EQ(world.find("clr"), nullptr);
    EXPECT_EQ(canvas.findChild("clr"), &clr);
}

TEST_F(LookupTest, LookupsReturnTheNewestMatchAndFollowRenames)
{
    SceneObject& older = world.createObject("score");
    SceneObject& newer = world.createObject("score");
    EXPECT_EQ(world.find("score"), &newer);
    newer.setName("scoreTxt");
    // The rename must take effect at once, so that the older object becomes the match for "score"
    // again.
    EXPECT_EQ(world.find("score"), &older);
    EXPECT_EQ(world.find("scoreTxt"), &newer);
}

TEST_F(LookupTest, AllWithTagAndFirstBehaviourOfAClass)
{
    SceneObject& a = world.createObject("a");
    SceneObject& b = world.createObject("b");
    SceneObject& c = world.createObject("c");
    for (SceneObject* o : {&a, &b, &c}) o->setTag("hurdle");
    b.setActive(false);
    auto found = world.findAllWithTag("hurdle");
    ASSERT_EQ(found.size(), 2u);
    // The matches come in creation order with the inactive b left out.
    EXPECT_EQ(found[0], &a);
    EXPECT_EQ(found[1], &c);

    auto& probeA = a.add<testing_support::Probe>();
    b.add<testing_support::Probe>();
    EXPECT_EQ(world.findFirst<testing_support::Probe>(), &probeA);
    EXPECT_EQ(world.findFirstNamed("Probe"), &probeA);
}

TEST_F(LookupTest, ReparentingKeepsWorldOrLocalPlacement)
{
    SceneObject& parent = world.createObject("parent");
    parent.setPosition({10, 0, 0});
    parent.setLocalScale({2, 2, 1});
    parent.setEulerAngles({0, 0, 90});
    SceneObject& child = world.createObject("child");
    child.setPosition({10, 4, 0});

    child.setParent(&parent, true);
    EXPECT_NEAR(child.position().x, 10, 1e-4);
    EXPECT_NEAR(child.position().y, 4, 1e-4);
    // The child lies (0, 4) from the parent; undoing the quarter turn gives (4, 0), and dividing
    // by the scale of 2 gives (2, 0).
    EXPECT_NEAR(child.localPosition().x, 2, 1e-4); // rotated by -90 and halved
    EXPECT_NEAR(child.localPosition().y, 0, 1e-4);

    SceneObject& other = world.createObject("other");
    other.setLocalPosition({1, 0, 0});
    // With false the local (1, 0) is kept: scaled it is (2, 0), turned it is (0, 2), and from the
    // parent at (10, 0) that makes (10, 2).
    other.setParent(&parent, false);
    EXPECT_NEAR(other.position().x, 10, 1e-4);
    EXPECT_NEAR(other.position().y, 2, 1e-4);
}
