/*
 * Follows scene objects through their life: copying from templates, creation and enable hooks,
 * start and update, destruction, scene switches and operations called by name. Many tests attach a
 * Probe, whose hooks add lines such as "part:create" to a journal, and compare the whole journal,
 * so a missing, extra or misplaced call fails. Tests clear the journal where earlier steps would
 * have filled it. frames() moves the world on, and deferred work such as starting, destroying and
 * switching scenes is checked after it.
 */
#include "support/TestWorld.hpp"

using namespace platform;
using testing_support::journal;
using testing_support::Probe;
using testing_support::WorldTest;

using LifecycleTest = WorldTest;

TEST_F(LifecycleTest, CopyIsNamedAndCreatedInsideTheCallButStartsInTheNextUpdatePhase)
{
    SceneObject& tmpl = world.createTemplate("newCha");
    tmpl.add<Probe>();
    // A child made under a template counts as part of it, so its probe stays quiet too.
    SceneObject& part = world.createObject("part", &tmpl);
    part.add<Probe>();
    EXPECT_TRUE(journal().empty()) << "templates run no hooks";

    SceneObject& copy = world.instantiate(tmpl, {Vec3{3, 0, 0}});
    EXPECT_EQ(copy.name(), "newCha(Clone)");
    EXPECT_EQ(copy.findChild("part")->name(), "part");
    // The root comes before its child, and each object is both created and enabled before the next
    // one begins.
    EXPECT_EQ(journal(), (std::vector<std::string>{"newCha(Clone):create", "newCha(Clone):enable", "part:create", "part:enable"}));
    EXPECT_EQ(world.find("newCha(Clone)"), &copy);

    journal().clear();
    frames();
    EXPECT_EQ(journal(), (std::vector<std::string>{"newCha(Clone):start", "part:start"}));
    // The first update comes in the same frame as the start.
    EXPECT_EQ(copy.get<Probe>()->updates, 1);
}

TEST_F(LifecycleTest, CopiesPointReferencesIntoTheCopyAndCopyFields)
{
    SceneObject& tmpl = world.createTemplate("chunk");
    SceneObject& inner = world.createObject("inner", &tmpl);
    SceneObject& outside = world.createObject("outside");
    Probe& probe = tmpl.add<Probe>();
    probe.count = 7;
    // One reference points inside the template and the other outside it. The first must be
    // redirected to the copy's own "inner"; the second must go on pointing at the original object.
    probe.target = inner.ref();
    Probe& second = inner.add<Probe>();
    second.target = outside.ref();

    SceneObject& copy = world.instantiate(tmpl);
    EXPECT_EQ(copy.get<Probe>()->count, 7);
    EXPECT_EQ(copy.get<Probe>()->target.get(), copy.findChild("inner"));
    EXPECT_EQ(copy.findChild("inner")->get<Probe>()->target.get(), &outside);
}

TEST_F(LifecycleTest, InactiveCopiesAreCreatedWhenFirstActivated)
{
    SceneObject& tmpl = world.createTemplate("hidden");
    tmpl.add<Probe>();
    // The copy takes over the inactive state, so its hooks wait for setActive(true).
    tmpl.setActive(false);
    SceneObject& copy = world.instantiate(tmpl);
    EXPECT_TRUE(journal().empty());
    copy.setActive(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"hidden(Clone):create", "hidden(Clone):enable"}));
}

TEST_F(LifecycleTest, DestructionTakesEffectAtTheEndOfTheFrame)
{
    SceneObject& heart = world.createObject("heart");
    world.createObject("part", &heart).add<Probe>();
    heart.add<Probe>();
    // The object is gone after the later frames(), when the plain reference would dangle; the Ref
    // can still be asked and reads as empty.
    Ref<SceneObject> handle = heart.ref();
    frames();
    journal().clear();

    world.destroy(heart);
    EXPECT_TRUE(heart.destroying());
    EXPECT_EQ(world.find("heart"), &heart) << "still found in the same frame";
    EXPECT_TRUE(handle);
    frames();
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.find("heart"), nullptr);
    EXPECT_EQ(world.find("part"), nullptr);
    // The parent comes before the child although the child's probe was added first, and each
    // object is disabled before it is destroyed.
    EXPECT_EQ(journal(), (std::vector<std::string>{"heart:disable", "heart:destroy", "part:disable", "part:destroy"}));
}

TEST_F(LifecycleTest, DelayedDestructionFollowsGameTimeAndSurvivesDeactivation)
{
    SceneObject& star = world.createObject("star");
    Ref<SceneObject> handle = star.ref();
    // A frame is 0.02 s here: two frames reach 0.04 s and the object still lives, the third
    // reaches 0.06 s and passes the delay of 0.05 s. Deactivating the object must not stop the
    // countdown.
    world.destroy(star, 0.05f);
    star.setActive(false);
    frames(2); // 0.04 s
    EXPECT_TRUE(handle);
    frames(1);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, DisablingStopsUpdatesAndDeactivationDisables)
{
    SceneObject& player = world.createObject("player");
    Probe& probe = player.add<Probe>();
    frames();
    probe.setEnabled(false);
    frames();
    EXPECT_EQ(probe.updates, 1);
    probe.setEnabled(true);
    frames();
    // One update from the first frame and one after enabling again; the frame spent disabled adds
    // none.
    EXPECT_EQ(probe.updates, 2);
    journal().clear();
    player.setActive(false);
    player.setActive(true);
    EXPECT_EQ(journal(), (std::vector<std::string>{"player:disable", "player:enable"}));
}

TEST_F(LifecycleTest, ObjectsMarkedToSurviveOutliveASceneSwitch)
{
    world.setSceneBuilder([](World& w, const std::string& name) {
        w.beginSceneBuild(name);
        w.createObject("fresh");
        w.finishSceneBuild();
    });
    SceneObject& keeper = world.createObject("keeper");
    world.dontDestroyOnLoad(keeper);
    world.createObject("doomed");
    world.loadScene("next");
    // loadScene only asks for the switch; the old scene stays active until a frame runs.
    EXPECT_EQ(world.activeSceneName(), "test");
    frames();
    EXPECT_EQ(world.activeSceneName(), "next");
    EXPECT_NE(world.find("keeper"), nullptr);
    EXPECT_NE(world.find("fresh"), nullptr);
    EXPECT_EQ(world.find("doomed"), nullptr);
}

TEST_F(LifecycleTest, AsyncLoadReportsProgressThenSwitches)
{
    world.setSceneBuilder([](World& w, const std::string& name) {
        w.beginSceneBuild(name);
        w.finishSceneBuild();
    });
    auto load = world.loadSceneAsync("veskelin");
    // While activation is held back, progress waits at 0.9 and done stays false, even after five
    // frames. The switch follows in the frame after the flag is set.
    load->allowActivation = false;
    frames(5);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->done);
    load->allowActivation = true;
    frames();
    EXPECT_TRUE(load->done);
    EXPECT_EQ(world.activeSceneName(), "veskelin");
}

TEST_F(LifecycleTest, OperationsAreCallableByNameWithConvertedArguments)
{
    Probe& probe = world.createObject("p").add<Probe>();
    EXPECT_TRUE(probe.callOperation("bump"));
    EXPECT_TRUE(probe.callOperation("add", 5));
    EXPECT_TRUE(probe.callOperation("add", 2.0f));
    EXPECT_FALSE(probe.callOperation("add", std::string("x")));
    EXPECT_FALSE(probe.callOperation("nothing"));
    // 5 and 2 come from the two accepted adds, the float 2.0 having been converted, and the
    // remaining 1 from bump. The refused string and the unknown name change nothing.
    EXPECT_EQ(probe.count, 8);
}

TEST_F(LifecycleTest, ATemplateMadeAgainReplacesTheOlderOne)
{
    // Kept as a Ref because the second createTemplate frees this object, and a plain reference
    // could not be checked afterwards.
    Ref<SceneObject> first = world.createTemplate("chunk").ref();
    SceneObject& second = world.createTemplate("chunk");
    EXPECT_FALSE(first) << "the older template is freed";
    EXPECT_EQ(world.findTemplate("chunk"), &second);
}

namespace {
// Looks another object up by name as soon as it is created.
class Seeker : public Behaviour {
public:
    static const ClassInfo& info()
    {
        static const ClassInfo info = ClassBuilder<Seeker>("Seeker").field("wanted", &Seeker::wanted).build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }
    // The lookup runs once, at creation, so found records whether the wanted object could be found
    // at that very moment.
    void onCreate() override { found = world().find(wanted) != nullptr; }
    std::string wanted;
    bool found = false;
};
} // namespace

TEST_F(LifecycleTest, CreationHooksFindObjectsThatComeLaterInTheSceneOrInTheCopy)
{
    Seeker* early = nullptr;
    world.setSceneBuilder([&early](World& w, const std::string& name) {
        w.beginSceneBuild(name);
        SceneObject& player = w.createObject("playerCube");
        early = &player.add<Seeker>();
        // Setting this after add() is early enough only because hooks wait while a scene is being
        // built. If onCreate ran inside add(), it would search for an empty name, and "hearts"
        // would not exist yet.
        early->wanted = "hearts";
        SceneObject& canvas = w.createObject("Canvas");
        w.createObject("hearts", &canvas);
        w.finishSceneBuild();
    });
    world.loadSceneNow("veskelin");
    EXPECT_TRUE(early->found) << "the heart row made later in the scene is found";

    SceneObject& tmpl = world.createTemplate("chunk");
    // The copy must receive this name before its own onCreate runs, and its child "enemy" must
    // already be findable by then.
    tmpl.add<Seeker>().wanted = "enemy";
    world.createObject("enemy", &tmpl);
    SceneObject& copy = world.instantiate(tmpl);
    EXPECT_TRUE(copy.get<Seeker>()->found) << "the copy's own child is found from the root's hook";
}
