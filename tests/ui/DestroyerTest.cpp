// The two older destroyers: what they destroy, when, and what they spare.

#include "platform/physics2d/Contact2D.hpp"
#include "support/TestWorld.hpp"
#include "ui/Destroyer.hpp"
#include "ui/Destroyer_parent.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

using DestroyerTest = testing_support::WorldTest;

// A contact is matched against colname and an overlap against Trigname, so "enemy" goes on contact
// but survives an overlap, and "item" the reverse. With allObCol set, "rock" goes both ways though
// it matches neither name.
TEST_F(DestroyerTest, ContactsAndOverlapsDestroyByTheirOwnName)
{
    struct Case {
        bool trigger;
        const char* otherName;
        bool all;
        bool gone;
    };
    const Case cases[] = {
        {false, "enemy", false, true}, {false, "item", false, false}, {true, "item", false, true},
        {true, "enemy", false, false}, {false, "rock", true, true},   {true, "rock", true, true},
    };
    auto& wall = world.createObject("wall");
    auto& d = wall.add<Destroyer>();
    d.colname = "enemy";
    d.Trigname = "item";
    for (const Case& c : cases) {
        d.allObCol = c.all;
        auto& other = world.createObject(c.otherName);
        // The handle turns empty once the object is destroyed, while the plain reference must not
        // be used after that.
        const Ref<SceneObject> handle = other.ref();
        Contact2D contact;
        contact.object = &other;
        c.trigger ? d.onTriggerBegin(contact) : d.onContactBegin(contact);
        frames();
        EXPECT_EQ(!handle, c.gone) << c.otherName << (c.trigger ? " overlap" : " contact");
        // Survivors are cleared away so that the next case starts with the wall alone.
        if (handle) world.destroy(*handle);
        frames();
    }
}

// The fields are set after the component is added, which still counts because no frame has run
// since.
TEST_F(DestroyerTest, BeforeItsFirstFrameItDestroysItselfAfterTheScaledDelay)
{
    world.time().setTimeScale(2);
    frames();
    auto& pop = world.createObject("pop");
    auto& d = pop.add<Destroyer>();
    d.destroyOnAwake = true;
    d.awakeDestroyDelay = 0.5f;  // 1 s of game time at scale 2: 25 frames
    // Each frame is 0.04 s of game time at scale 2, so 25 frames make up the 1 s; the object
    // outlives them and is gone after the 26th.
    frames(25);
    EXPECT_TRUE(world.find("pop"));
    frames();
    EXPECT_FALSE(world.find("pop"));
}

// Hiding takes the place of destruction here: the object stays in the world and the flag records
// it.
TEST_F(DestroyerTest, DisActiveHidesAndRemembersIt)
{
    auto& pop = world.createObject("pop");
    auto& d = pop.add<Destroyer>();
    d.disActive();
    EXPECT_FALSE(pop.activeSelf());
    EXPECT_TRUE(d.desActiveOnAwake);
}

// The part is made from the template at the place of the destroyed object, so the clone has to
// stand at (3, 4).
TEST_F(DestroyerTest, ItCanLeaveAPartInItsPlace)
{
    auto& part = world.createTemplate("smoke");
    auto& pop = world.createObject("pop");
    pop.setPosition({3, 4, 0});
    auto& d = pop.add<Destroyer>();
    d.OJpart = part.ref();
    d.DestroyObjectAndInstantiate();
    frames();
    EXPECT_FALSE(world.find("pop"));
    SceneObject* smoke = world.find("smoke(Clone)");
    ASSERT_TRUE(smoke);
    EXPECT_FLOAT_EQ(smoke->position().x, 3);
    EXPECT_FLOAT_EQ(smoke->position().y, 4);
}

// The component sits on the child, yet it is the parent that goes. With dontDelBugBang set, the
// parent "bang" stays for good and has to be removed by hand.
TEST_F(DestroyerTest, TheParentDestroyerWaitsItsDelayAndSparesTheBugBang)
{
    for (const bool spare : {false, true}) {
        auto& bang = world.createObject("bang");
        auto& fx = world.createObject("fx", &bang);
        auto& d = fx.add<Destroyer_parent>();
        d.awakeDestroyDelay = 0.1f;  // five frames at scale 1
        d.dontDelBugBang = spare;
        const Ref<SceneObject> handle = bang.ref();
        d.DestroyObjectParent();
        // Checked on both sides of the fifth frame: alive after four, settled after six.
        frames(4);
        EXPECT_TRUE(handle);
        frames(2);
        EXPECT_EQ(!handle, !spare) << (spare ? "dontDelBugBang" : "plain");
        if (handle) world.destroy(*handle);
        frames();
    }
}

TEST_F(DestroyerTest, HidingAChildOrParentTouchesOnlyShownOnes)
{
    auto& panel = world.createObject("panel");
    auto& fx = world.createObject("fx", &panel);
    auto& glow = world.createObject("glow", &fx);
    auto& d = fx.add<Destroyer_parent>();
    d.namedChild = "glow";
    d.DisableChildObject();
    EXPECT_FALSE(glow.activeSelf());
    // The parent is hidden through the child's component, after the child's own glow was hidden.
    d.DisableParentObject();
    EXPECT_FALSE(panel.activeSelf());
    d.namedChild = "missing";
    d.DisableChildObject();  // nothing there: nothing happens
}

} // namespace
