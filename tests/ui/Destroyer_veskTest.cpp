// The pop-up and effect destroyer: delays scaled at creation, what touches
// it, the ancestors it closes and the parent it takes along.

#include "platform/fx/ParticleSystem.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/physics3d/BoxCollider3D.hpp"
#include "platform/physics3d/Contact3D.hpp"
#include "support/TestWorld.hpp"
#include "ui/Destroyer_vesk.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The tests call the touch hooks directly, so no physics step is needed and only the contact's
// object is filled in. Handles are used to ask whether something still lives, since a plain
// reference is no longer valid after destruction.
class DestroyerVeskTest : public testing_support::WorldTest {
protected:
    // A destroyer on a hidden object, shown once its fields are set.
    Destroyer_vesk& make(SceneObject& on)
    {
        // Adding the component to an active object would bring it to life with default fields;
        // hidden, it waits until the test calls setActive(true).
        on.setActive(false);
        return on.add<Destroyer_vesk>();
    }
    bool alive(const Ref<SceneObject>& object) const { return static_cast<bool>(object); }
    void touch2D(Destroyer_vesk& d, SceneObject& other)
    {
        Contact2D contact;
        contact.object = &other;
        d.onContactBegin(contact);
    }
};

// The factor is taken when the object first becomes active, so the scale is set before make and
// the scaled field can be read before a single frame has run.
TEST_F(DestroyerVeskTest, TheDelayIsScaledByTheTimeScaleAtCreation)
{
    struct Case {
        float scale;
        int framesAlive;  // frames after enabling that it still lives
    };
    // 0.5 s of game time: 25 frames of 0.02 s at scale 1; at scale 0 the delay
    // becomes 0 and the object goes at the end of the first frame.
    for (const Case c : {Case{1, 24}, Case{0, 0}}) {
        world.time().setTimeScale(c.scale);
        frames();
        auto& pop = world.createObject("pop");
        Destroyer_vesk& d = make(pop);
        d.destroyOnAwake = true;
        pop.setActive(true);
        const Ref<SceneObject> handle = pop.ref();
        EXPECT_FLOAT_EQ(d.awakeDestroyDelay, 0.5f * c.scale);
        // At scale 0 this runs no frames at all, so the object is checked right after enabling and
        // again one frame later.
        frames(c.framesAlive);
        EXPECT_TRUE(alive(handle)) << "scale " << c.scale;
        frames();
        EXPECT_FALSE(alive(handle)) << "scale " << c.scale;
    }
}

// Three choices in one go: a set target is destroyed in place of the destroyer's own object,
// separate takes that object out of its parent, and findChild picks a child by name.
TEST_F(DestroyerVeskTest, WhenEnabledItDestroysTheTargetOrTheNamedChildAndCanDetach)
{
    auto& holder = world.createObject("holder");
    auto& pop = world.createObject("pop", &holder);
    auto& part = world.createObject("part", &pop);
    auto& other = world.createObject("other");
    Destroyer_vesk& d = make(pop);
    d.destroyOnAwake = true;
    d.separate = true;
    d.target = other.ref();
    pop.setActive(true);
    EXPECT_EQ(pop.parent(), nullptr) << "separate detaches first";
    // The default delay of 0.5 s is 25 frames; five more leave a margin. Only "other" may be gone,
    // as it is the target.
    frames(30);
    EXPECT_FALSE(world.find("other"));
    EXPECT_TRUE(world.find("pop"));

    Destroyer_vesk& byName = make(part);
    byName.destroyOnAwake = true;
    byName.findChild = true;
    byName.namedChild = "fx";
    // Made before part is shown, so the child is there when the destroyer looks for it.
    world.createObject("fx", &part);
    part.setActive(true);
    // One frame is enough here, although the target above had to wait out its half second: the
    // named child is not subject to the delay.
    frames();
    EXPECT_FALSE(part.findChild("fx")) << "the named child goes at once";
    EXPECT_TRUE(world.find("part"));
}

// A matching touch destroys the other object's parent, and the object goes with it. A parent
// called "basic" is spared, so there only the touching object goes, as it does when it has no
// parent.
TEST_F(DestroyerVeskTest, ContactsDestroyTheOtherThroughItsParentButNeverBasic)
{
    struct Case {
        const char* name;
        const char* colname;
        bool all;
        const char* parentName;
        bool otherGone;
        bool parentGone;
    };
    // The name is compared unless allColDest is set. The last row has no name to compare and the
    // flag off, so nothing may be destroyed.
    const Case cases[] = {
        {"enemy", "enemy", false, "chunk", true, true},   // the parent takes its child along
        {"enemy", "", true, "basic", true, false},        // "basic" stays, the enemy goes
        {"enemy", "", true, nullptr, true, false},        // a root object goes itself
        {"coin", "enemy", false, "chunk", false, false},  // not its name
        {"coin", "", false, "chunk", false, false},       // nothing to match
    };
    for (const Case& c : cases) {
        auto& wall = world.createObject("wall");
        Destroyer_vesk& d = make(wall);
        d.colname = c.colname;
        d.allColDest = c.all;
        wall.setActive(true);
        SceneObject* parent = c.parentName ? &world.createObject(c.parentName) : nullptr;
        auto& other = world.createObject(c.name, parent);
        const Ref<SceneObject> otherRef = other.ref();
        // For a root object this handle stays empty, which also skips the parent's clean-up below.
        const Ref<SceneObject> parentRef = parent ? parent->ref() : Ref<SceneObject>{};
        touch2D(d, other);
        frames();
        EXPECT_EQ(!alive(otherRef), c.otherGone) << c.name << " under " << (c.parentName ? c.parentName : "-");
        if (parent) {
            EXPECT_EQ(!alive(parentRef), c.parentGone) << c.parentName;
        }
        // The wall goes as well, since each case makes its own with other settings.
        world.destroy(wall);
        if (parentRef) world.destroy(*parentRef);
        if (otherRef) world.destroy(*otherRef);
        frames();
    }
}

// The 3D overlap is matched against colname, the same field as the 2D contact, and needs no
// separate trigger name.
TEST_F(DestroyerVeskTest, ThreeDimensionalTouchesCountToo)
{
    auto& wall = world.createObject("wall");
    Destroyer_vesk& d = make(wall);
    d.colname = "bug";
    wall.setActive(true);
    auto& bug = world.createObject("bug");
    Contact3D contact;
    contact.object = &bug;
    d.onTriggerBegin3D(contact);
    frames();
    EXPECT_FALSE(world.find("bug"));
}

// ColDestDelay counts real seconds: 2 s at 0.02 s a frame is 100 frames. The enemy must live after
// 99 and be gone after 101, even though a scale of 0 lets no game time pass.
TEST_F(DestroyerVeskTest, TheContactDelayRunsInRealTimeAlsoWhilePaused)
{
    auto& wall = world.createObject("wall");
    Destroyer_vesk& d = make(wall);
    d.allColDest = true;
    d.ColDestDelay = 2;
    wall.setActive(true);
    // The game is paused only after the wall is active, and before the touch that starts the
    // delay.
    world.time().setTimeScale(0);
    frames();
    auto& enemy = world.createObject("enemy");
    touch2D(d, enemy);
    frames(99);
    EXPECT_TRUE(world.find("enemy"));
    frames(2);
    EXPECT_FALSE(world.find("enemy")) << "2 s of real time, game time stood still";
}

// Each extra "_parent" in a method's name goes one level further up: from the button, the first
// hides a4 and the fourth hides a1.
TEST_F(DestroyerVeskTest, TheAncestorClosersHideTheirLevel)
{
    auto& a1 = world.createObject("a1");
    auto& a2 = world.createObject("a2", &a1);
    auto& a3 = world.createObject("a3", &a2);
    auto& a4 = world.createObject("a4", &a3);
    auto& button = world.createObject("x", &a4);
    auto& d = button.add<Destroyer_vesk>();
    const std::pair<void (Destroyer_vesk::*)(), SceneObject*> cases[] = {
        {&Destroyer_vesk::disActive_parent, &a4},
        {&Destroyer_vesk::disActive_parent_parent, &a3},
        {&Destroyer_vesk::disActive_parent_parent_parent, &a2},
        {&Destroyer_vesk::disActive_parent_parent_parent_parent, &a1},
    };
    for (const auto& [close, hidden] : cases) {
        // The case before left one level hidden, so all four are shown again first.
        for (SceneObject* o : {&a1, &a2, &a3, &a4}) o->setActive(true);
        (d.*close)();
        // The own flag of each level is compared, so levels below a hidden one still count as
        // shown and exactly one may be off.
        for (SceneObject* o : {&a1, &a2, &a3, &a4}) EXPECT_EQ(o->activeSelf(), o != hidden) << hidden->name();
    }
}

// The destroyer can be added to a visible object here, because the test calls disActive itself and
// no delay is involved.
TEST_F(DestroyerVeskTest, AClosedPopUpShowsItsOpenTargetOnce)
{
    auto& pop = world.createObject("pop");
    auto& back = world.createObject("back");
    back.setActive(false);
    auto& d = pop.add<Destroyer_vesk>();
    d.openTaget = back.ref();
    d.disActive();
    EXPECT_FALSE(pop.activeSelf());
    EXPECT_TRUE(back.activeSelf());
    EXPECT_FALSE(d.openTaget) << "cleared, so a second close leaves it alone";
}

// With desActiveOnAwake the object is hidden, not destroyed, after the default 0.5 s: still shown
// after 24 frames, hidden after the 25th. No target was given, so the destroyer enters its own
// object as the target.
TEST_F(DestroyerVeskTest, DisActiveTargetHidesItsOwnObjectWithoutATarget)
{
    auto& pop = world.createObject("pop");
    Destroyer_vesk& d = make(pop);
    d.desActiveOnAwake = true;
    pop.setActive(true);
    frames(24);
    EXPECT_TRUE(pop.activeSelf());
    frames();
    EXPECT_FALSE(pop.activeSelf());
    EXPECT_EQ(d.target.get(), &pop);
}

// Both switches fall due at 0.5 s. Left alone, the object passes that point within its 30 frames
// (0.6 s) and both are off. Hidden after 10 frames (0.2 s), it loses the pending calls, so both
// stay on.
TEST_F(DestroyerVeskTest, TheColliderAndTheEmissionStopAfterTheDelayUnlessHiddenFirst)
{
    for (const bool hiddenEarly : {false, true}) {
        auto& bang = world.createObject("bang");
        Destroyer_vesk& d = make(bang);
        auto& collider = bang.add<BoxCollider3D>();
        auto& particles = bang.add<ParticleSystem>();
        d.desActiveColliderOnAwake = true;
        d.emitStop = true;
        bang.setActive(true);
        frames(10);
        if (hiddenEarly) bang.setActive(false);  // delayed calls end with the object
        frames(20);
        // Still enabled only in the run that was hidden early, so the loop variable is the
        // expected value itself.
        EXPECT_EQ(collider.enabled(), hiddenEarly);
        EXPECT_EQ(particles.emissionEnabled, hiddenEarly);
        world.destroy(bang);
        frames();
    }
}

// Destroying the pop-up takes the panel along only when ondestroyMeun and ondestParent are both
// set; either one alone leaves the panel standing.
TEST_F(DestroyerVeskTest, ItTakesItsParentAlongOnlyWithBothFlags)
{
    for (const auto& [menu, parentFlag] : {std::pair{true, true}, std::pair{true, false}, std::pair{false, true}}) {
        auto& panel = world.createObject("panel");
        auto& pop = world.createObject("pop", &panel);
        auto& d = pop.add<Destroyer_vesk>();
        d.ondestroyMeun = menu;
        d.ondestParent = parentFlag;
        const Ref<SceneObject> panelRef = panel.ref();
        world.destroy(pop);
        // Only the pop-up is destroyed by the test. The second frame leaves room for the parent's
        // destruction, which follows from it.
        frames(2);
        EXPECT_EQ(!panelRef, menu && parentFlag) << menu << parentFlag;
        if (panelRef) world.destroy(*panelRef);
        frames();
    }
}

} // namespace
