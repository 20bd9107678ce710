/*
 * Exercises eventCon through a test world: one live record must survive scene reloads, changeEvent
 * must load a scene and later open the menu it was given, and instance() must search for a record
 * when none is registered. Each test installs a scene builder or creates objects by hand, then
 * steps frames, because loads, destruction and waits take effect only as frames run. FrameCall
 * puts a call inside the update phase of a frame.
 */
#include "core/EventConFixture.hpp"

namespace {

using core_test::EventConTest;
using core_test::FakeText;

// Runs one call inside the next frame's updates, as a button would.
class FrameCall : public platform::Behaviour {
public:
    static const platform::ClassInfo& info()
    {
        static const platform::ClassInfo info = platform::ClassBuilder<FrameCall>("FrameCall").build();
        return info;
    }
    const platform::ClassInfo& classInfo() const override { return info(); }
    void update() override
    {
        // The exchange empties the member before the function runs, so each assigned call runs
        // once, and one assigned from inside the call is kept for a later update.
        if (call) std::exchange(call, {})();
    }
    std::function<void()> call;
};

TEST_F(EventConTest, AReloadedSceneKeepsTheFirstInstanceAndItsValues)
{
    store().setInt("heartN", 2);
    store().setInt("flowerN", 5);
    world.setSceneBuilder([](platform::World& w, const std::string& name) {
        w.beginSceneBuild(name);
        // Each load builds another eventCon, so the second load creates the duplicate that has to
        // give way to the first instance.
        w.createObject("gameState").add<eventCon>();
        w.finishSceneBuild();
    });
    world.loadSceneNow("veskelin");
    eventCon* first = eventCon::instance();
    ASSERT_NE(first, nullptr);
    first->heartN = 7;
    first->flowerN = 9;
    // The store now holds 2 and 1 while the live record holds 7 and 9, so values reread from the
    // store would show up in the last two checks.
    store().setInt("flowerN", 1);

    world.loadScene("veskelin");
    frames();
    // The new scene's copy is doomed at once and goes at the end of its first frame.
    platform::SceneObject* copy = world.find("gameState");
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, &first->object());
    EXPECT_TRUE(copy->destroying());
    frames();
    EXPECT_EQ(world.find("gameState"), &first->object());
    EXPECT_EQ(world.findAll<eventCon>().size(), 1u);
    EXPECT_EQ(eventCon::instance(), first);
    EXPECT_EQ(world.findFirst<eventCon>(), first);
    EXPECT_EQ(first->heartN, 7);
    EXPECT_EQ(first->flowerN, 9);
}

TEST_F(EventConTest, ChangeEventOpensTheNamedMenuOfTheBugBattleScene)
{
    world.setSceneBuilder([](platform::World& w, const std::string& name) {
        w.beginSceneBuild(name);
        platform::SceneObject& menu = w.createObject("menu");
        w.createObject("clearMenu", &menu).setActive(false);
        w.createObject("overMenu", &menu).setActive(false);
        w.finishSceneBuild();
    });
    eventCon& state = makeEventCon();
    auto& caller = world.createObject("button").add<FrameCall>();
    caller.call = [&] { state.changeEvent("clearMenu"); };
    // Pausing before the call separates the two steps: the scene still changes at scale 0, but the
    // menu has to wait for game time.
    world.time().setTimeScale(0);

    frames();
    ASSERT_EQ(world.activeSceneName(), "killBugEvent");
    EXPECT_EQ(state.result1, "clearMenu");
    platform::SceneObject* menu = world.find("menu");
    ASSERT_NE(menu, nullptr);
    // The wait is in game time: nothing opens while the game is paused.
    frames(3);
    EXPECT_FALSE(menu->findChild("clearMenu")->activeSelf());

    world.time().setTimeScale(1);
    frames();  // the new scale takes effect in the next frame
    frames();
    EXPECT_TRUE(menu->findChild("clearMenu")->activeSelf());
    EXPECT_FALSE(menu->findChild("overMenu")->activeSelf());
}

TEST_F(EventConTest, InstanceFindsAndRegistersTheNewestLiveRecordWhenNoneIsRegistered)
{
    EXPECT_EQ(eventCon::instance(), nullptr);
    platform::SceneObject& holder = world.createObject("late");
    // Switched off before the component is added, so that adding it does not already make it the
    // registered instance.
    holder.setActive(false);
    auto& state = holder.add<eventCon>();
    EXPECT_EQ(eventCon::instance(), nullptr);  // inactive objects are not found
    holder.setActive(true);
    EXPECT_EQ(eventCon::instance(), &state);
}

} // namespace
