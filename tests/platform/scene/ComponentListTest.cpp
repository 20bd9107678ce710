// The world's per-type lists: what systems walk instead of every behaviour.

#include "support/TestWorld.hpp"

#include <algorithm>

using namespace platform;
using testing_support::Probe;
using testing_support::WorldTest;

namespace {

// An interface that is not a behaviour, as Drawable is.
class Marked {
public:
    virtual ~Marked() = default;
    virtual int mark() const = 0;
};

// Marked is a second base, so its part of the object need not share the Behaviour part's address.
// A list of Marked has to convert the pointer properly.
class MarkedProbe : public Behaviour, public Marked {
public:
    static const ClassInfo& info()
    {
        static const ClassInfo info = ClassBuilder<MarkedProbe>("MarkedProbe").build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }
    int mark() const override { return value; }
    int value = 0;
};

// Gathers the values in the list's own order, so comparing with a literal checks membership and
// order together.
std::vector<int> marks(World& world)
{
    std::vector<int> out;
    world.components<Marked>().forEach([&](Marked& m, Behaviour& b) {
        // The two references given to the callback must be one component seen through its two
        // bases.
        EXPECT_EQ(dynamic_cast<Marked*>(&b), &m);
        out.push_back(m.mark());
    });
    return out;
}

} // namespace

class ComponentListTest : public WorldTest {
protected:
    MarkedProbe& make(const char* name, int value, SceneObject* parent = nullptr)
    {
        auto& m = world.createObject(name, parent).add<MarkedProbe>();
        m.value = value;
        return m;
    }
};

TEST_F(ComponentListTest, ListsFollowAddEnableDisableActivationAndDestruction)
{
    MarkedProbe& a = make("a", 1);
    MarkedProbe& b = make("b", 2);
    MarkedProbe& c = make("c", 3);
    EXPECT_EQ(marks(world), (std::vector<int>{1, 2, 3}));

    b.setEnabled(false);
    EXPECT_EQ(marks(world), (std::vector<int>{1, 3}));
    // Re-enabled, it takes its creation place again, not the end.
    b.setEnabled(true);
    EXPECT_EQ(marks(world), (std::vector<int>{1, 2, 3}));

    a.object().setActive(false);
    EXPECT_EQ(marks(world), (std::vector<int>{2, 3}));
    a.object().setActive(true);
    EXPECT_EQ(marks(world), (std::vector<int>{1, 2, 3}));

    // Marked for destruction it is still listed until the frame ends.
    world.destroy(c.object());
    EXPECT_EQ(marks(world), (std::vector<int>{1, 2, 3}));
    frames();
    EXPECT_EQ(marks(world), (std::vector<int>{1, 2}));

    // Only the component is destroyed here, not its object, and the list is read after the frame
    // has ended.
    world.destroy(a);
    frames();
    EXPECT_EQ(marks(world), (std::vector<int>{2}));
}

TEST_F(ComponentListTest, ChildrenOfAnInactiveParentAndCopiesJoinWhenActive)
{
    SceneObject& parent = world.createObject("parent");
    parent.setActive(false);
    MarkedProbe& child = make("child", 7, &parent);
    EXPECT_TRUE(marks(world).empty());
    parent.setActive(true);
    EXPECT_EQ(marks(world), (std::vector<int>{7}));

    // Here the source of the copy is an ordinary scene object rather than a template.
    SceneObject& copy = world.instantiate(parent);
    // A value of its own tells the copy's child from the original's in the gathered list.
    copy.findChild("child")->get<MarkedProbe>()->value = 8;
    EXPECT_EQ(marks(world), (std::vector<int>{7, 8}));
    world.destroy(parent);
    frames();
    EXPECT_EQ(marks(world), (std::vector<int>{8}));
    (void)child;
}

TEST_F(ComponentListTest, AListAskedForLateHoldsWhatIsAlreadyEnabledAndOnlyItsType)
{
    world.createObject("p").add<Probe>();
    SceneObject& o = world.createObject("o");
    o.add<Probe>().setEnabled(false);
    Probe& third = world.createObject("q").add<Probe>();
    // The test first asks for this list after all three probes exist, so it must be filled from
    // what is already there. The probe on "o" is disabled, which leaves those on "p" and "q".
    auto probes = world.components<Probe>().toVector();
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[1], &third);
    EXPECT_TRUE(world.components<MarkedProbe>().empty());
}

TEST_F(ComponentListTest, AHookThatDisablesItsOwnComponentLeavesItUnlisted)
{
    // It inherits classInfo() from MarkedProbe and so reports that class, but it still has to be
    // found by its Marked interface.
    class SelfDisabling : public MarkedProbe {
    public:
        // The disabling happens inside the enabling. If the component were listed after the hook
        // without another look at its state, it would stay in the list while disabled.
        void onEnable() override { setEnabled(false); }
    };
    world.components<Marked>();  // the list exists before the component does
    world.createObject("s").add<SelfDisabling>();
    EXPECT_TRUE(marks(world).empty());
}

class ReclaimProbe : public Subsystem {
public:
    void reclaimMemory() override { ++calls; }
    int calls = 0;
};

TEST_F(ComponentListTest, ReclaimMemoryAsksEverySubsystem)
{
    ReclaimProbe first, second;
    world.addSubsystem(first);
    world.addSubsystem(second);
    world.reclaimMemory();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    // The world belongs to the fixture and outlives these locals, so they are taken out before
    // they go out of scope.
    world.removeSubsystem(first);
    world.removeSubsystem(second);
}
