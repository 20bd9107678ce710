// The update pass decides from its own list whom to call. These cases change
// a later behaviour from an earlier one's update, in the same frame, and pin
// what the later one sees: exactly what its state says at its turn.

#include "support/TestWorld.hpp"

#include <algorithm>
#include <cctype>
#include <functional>

using namespace platform;
using testing_support::Probe;
using testing_support::WorldTest;

namespace {

// Runs an action once, from its next update.
class Actor : public Behaviour {
public:
    static const ClassInfo& info()
    {
        static const ClassInfo info = ClassBuilder<Actor>("Actor").build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }

    std::function<void()> action;
    void update() override
    {
        // The action is moved out and the member emptied before the call, so it runs in one update
        // only, and an action set while it runs is kept for the next update.
        if (auto run = std::exchange(action, nullptr)) run();
    }
};

// Holds references only. After a case that destroys something, the probe may be gone, so code that
// runs later must not read through these.
struct Cast {
    SceneObject& early;  // updates first
    SceneObject& late;   // a parent whose child carries the probe
    SceneObject& child;
    SceneObject& shelf;  // an inactive object
    Probe& probe;
};

struct PassCase {
    const char* label;
    // When set, this must leave the probe silent: the test body expects 0 updates in the frame
    // after it, against 1 when it is null.
    std::function<void(World&, Cast&)> before;  // between frames, optional
    std::function<void(World&, Cast&)> action;  // from the earlier update
    int updatesThisFrame;
    int updatesNextFrame;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PassCase. Failures then show the label, not the raw bytes of the struct.
void PrintTo(const PassCase& c, std::ostream* out) { *out << c.label; }

class UpdatePassTest : public WorldTest, public ::testing::WithParamInterface<PassCase> {};

// The two numbers are the probe's updates in the frame of the change and in the one after. For
// "enabled", the probe is switched off between frames and counts 0, then the action switches it on
// before its turn, giving 1 and 1. The destroy rows give 1 and 0, since destruction takes effect
// only once the frame is over.
const PassCase passCases[] = {
    {"nothing", nullptr, [](World&, Cast&) {}, 1, 1},
    {"disabled", nullptr, [](World&, Cast& s) { s.probe.setEnabled(false); }, 0, 0},
    {"disabled and enabled again", nullptr,
     [](World&, Cast& s) {
         s.probe.setEnabled(false);
         s.probe.setEnabled(true);
     },
     1, 1},
    {"enabled", [](World&, Cast& s) { s.probe.setEnabled(false); }, [](World&, Cast& s) { s.probe.setEnabled(true); },
     1, 1},
    {"own object deactivated", nullptr, [](World&, Cast& s) { s.child.setActive(false); }, 0, 0},
    {"parent deactivated", nullptr, [](World&, Cast& s) { s.late.setActive(false); }, 0, 0},
    {"parent deactivated and activated again", nullptr,
     [](World&, Cast& s) {
         s.late.setActive(false);
         s.late.setActive(true);
     },
     1, 1},
    {"parent activated", [](World&, Cast& s) { s.late.setActive(false); },
     [](World&, Cast& s) { s.late.setActive(true); }, 1, 1},
    {"moved under an inactive object", nullptr, [](World&, Cast& s) { s.child.setParent(&s.shelf); }, 0, 0},
    {"moved out of an inactive object", [](World&, Cast& s) { s.child.setParent(&s.shelf); },
     [](World&, Cast& s) { s.child.setParent(&s.late); }, 1, 1},
    {"disabled while its object is inactive, then activated",
     [](World&, Cast& s) { s.late.setActive(false); },
     [](World&, Cast& s) {
         s.probe.setEnabled(false);
         s.late.setActive(true);
     },
     0, 0},
    {"destroyed: still called until the frame ends", nullptr,
     [](World& w, Cast& s) { w.destroy(s.probe); }, 1, 0},
    {"object destroyed: still called until the frame ends", nullptr,
     [](World& w, Cast& s) { w.destroy(s.late); }, 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Changes, UpdatePassTest, ::testing::ValuesIn(passCases),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique in the suite, so "own object deactivated" becomes
                             // "ownobjectdeactivated". Labels that differ only in spaces or
                             // punctuation would clash.
                             std::string name;
                             for (const char* c = info.param.label; *c; ++c) {
                                 // The cast matters because std::isalnum is undefined for negative
                                 // char values.
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

} // namespace

namespace {
// The probe's updates in one frame, from the journal (the probe may be gone after it).
int updatesInAFrame(World& world)
{
    // Clearing first limits the count to this one frame. The entry looked for starts with the
    // object's name, so the object carrying the probe must be called "child" and have
    // journalUpdates set.
    testing_support::journal().clear();
    world.frame(0.02);
    const auto& lines = testing_support::journal();
    return static_cast<int>(std::count(lines.begin(), lines.end(), "child:update"));
}
} // namespace

TEST_P(UpdatePassTest, ALaterBehaviourSeesAChangeMadeEarlierInTheSameFrame)
{
    const PassCase& c = GetParam();
    // Creation order decides update order here, so "early" must be created before the objects
    // whose behaviour it changes.
    SceneObject& early = world.createObject("early");
    Actor& actor = early.add<Actor>();
    SceneObject& late = world.createObject("late");
    SceneObject& child = world.createObject("child", &late);
    SceneObject& shelf = world.createObject("shelf");
    shelf.setActive(false);
    Cast scene{early, late, child, shelf, child.add<Probe>()};
    scene.probe.journalUpdates = true;
    frames(); // everything has started
    ASSERT_EQ(scene.probe.updates, 1);
    if (c.before) c.before(world, scene);
    ASSERT_EQ(updatesInAFrame(world), c.before ? 0 : 1) << "the state set between frames holds";

    // The lambda captures locals by reference, which holds because the actor runs it within the
    // next call below. By the second call the actor has dropped it, so that frame shows only the
    // lasting effect of the change.
    actor.action = [&] { c.action(world, scene); };
    EXPECT_EQ(updatesInAFrame(world), c.updatesThisFrame) << "in the frame of the change";
    EXPECT_EQ(updatesInAFrame(world), c.updatesNextFrame) << "in the next frame";
}

using UpdateOrderTest = WorldTest;

TEST_F(UpdateOrderTest, AChangeToAnEarlierBehaviourShowsFromTheNextFrame)
{
    // The probe's object comes first this time, so the actor's change arrives after the probe's
    // turn: 1 update after the first frame, 2 after the frame of the change, and still 2 after the
    // third.
    Probe& probe = world.createObject("early").add<Probe>();
    Actor& actor = world.createObject("late").add<Actor>();
    frames();
    actor.action = [&] { probe.setEnabled(false); };
    frames();
    EXPECT_EQ(probe.updates, 2) << "it had already run";
    frames();
    EXPECT_EQ(probe.updates, 2);
}

TEST_F(UpdateOrderTest, ABehaviourAddedDuringThePassStartsAndUpdatesFromTheNextFrame)
{
    SceneObject& target = world.createObject("target");
    Actor& actor = world.createObject("adder").add<Actor>();
    frames();
    Probe* added = nullptr;
    // The target was created before the adder, and the new probe still gets neither its start nor
    // an update in the frame that added it.
    actor.action = [&] { added = &target.add<Probe>(); };
    frames();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->updates, 0);
    EXPECT_FALSE(added->started());
    frames();
    EXPECT_TRUE(added->started());
    EXPECT_EQ(added->updates, 1);
}
