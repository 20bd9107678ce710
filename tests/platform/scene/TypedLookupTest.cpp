// Typed, checked lookups: a handle of the component, and a logged miss of
// what the caller expects.

#include "platform/render/Camera.hpp"
#include "support/TestWorld.hpp"

#include <algorithm>
#include <functional>

using namespace platform;
using testing_support::Probe;
using testing_support::WorldTest;

namespace {

// Counts the lines that contain the text anywhere, so two occurrences in one line count once.
int logLinesWith(const std::string& part)
{
    const auto& lines = log().lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

} // namespace

class TypedLookupTest : public WorldTest {
protected:
    TypedLookupTest()
    {
        log().clear();
        canvas.add<Probe>();
        // The count of 4 lets the tests recognise this probe. Its object starts inactive, which
        // the lookup tests rely on.
        clr.add<Probe>().count = 4;
        clr.setActive(false);
    }
    // These members are initialised in this order before the constructor body runs. canvas must
    // stay above clr, which takes it as its parent.
    SceneObject& canvas = world.createObject("Canvas");
    SceneObject& clr = world.createObject("clr", &canvas);
    Probe& caller = world.createObject("caller").add<Probe>();
};

TEST_F(TypedLookupTest, WorldLookupsHandBackTheComponentOfAnActiveObject)
{
    EXPECT_EQ(world.find<Probe>("Canvas").get(), canvas.get<Probe>());
    EXPECT_EQ(world.find<SceneObject>("Canvas").get(), &canvas);
    // A scene-wide lookup finds active objects only, by name or by path.
    EXPECT_FALSE(world.find<Probe>("Canvas/clr"));
    clr.setActive(true);
    EXPECT_EQ(world.find<Probe>("Canvas/clr")->count, 4);
    EXPECT_EQ(world.find<Probe>("clr")->count, 4);
}

TEST_F(TypedLookupTest, ChildLookupsFindInactiveChildren)
{
    EXPECT_EQ(canvas.find<Probe>("clr")->count, 4);
    EXPECT_EQ(canvas.find("clr").get(), &clr);
    EXPECT_FALSE(canvas.find<Probe>("nothing"));
}

TEST_F(TypedLookupTest, TheHandleEmptiesWhenItsTargetIsDestroyed)
{
    // The handle is to the component, yet destroying the object that carries it must empty it too.
    Ref<Probe> probe = canvas.find<Probe>("clr");
    ASSERT_TRUE(probe);
    world.destroy(clr);
    frames();
    EXPECT_FALSE(probe);
    EXPECT_EQ(probe.get(), nullptr);
}

TEST_F(TypedLookupTest, AnExpectedMissIsLoggedOnceWithPathTypeAndCallerClass)
{
    struct Case {
        const char* name;
        // The lookups give back handles of different types; turning each into a bool lets them
        // share one table.
        std::function<bool()> lookup;
        std::string line;
    };
    // The leading "Probe" is the class of the caller given to expect(), even where a Camera is
    // wanted. Child lookups report the path from the root: "clr" asked of the canvas is logged as
    // "Canvas/clr".
    const std::vector<Case> cases = {
        {"missing object", [&] { return bool(world.find<Probe>("Canvas/gone", expect(caller))); },
         "Probe: expected object \"Canvas/gone\" is missing"},
        {"inactive object", [&] { return bool(world.find<Probe>("Canvas/clr", expect(caller))); },
         "Probe: expected object \"Canvas/clr\" is missing"},
        {"child without the component", [&] { return bool(canvas.find<Camera>("clr", expect(caller))); },
         "Probe: \"Canvas/clr\" has no Camera"},
        {"missing child", [&] { return bool(canvas.find("box/next", expect(caller))); },
         "Probe: expected object \"Canvas/box/next\" is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.lookup());
        // The second identical miss must fail again without adding another line.
        EXPECT_FALSE(c.lookup());
        EXPECT_EQ(logLinesWith(c.line), 1);
    }
}

TEST_F(TypedLookupTest, AMissThatMayHappenIsSilent)
{
    EXPECT_FALSE(world.find<Probe>("nowhere"));
    // Leaving the last argument out and passing maybe must both stay silent.
    EXPECT_FALSE(world.find<Probe>("nowhere", maybe));
    EXPECT_FALSE(canvas.find<Camera>("clr"));
    EXPECT_EQ(logLinesWith("nowhere"), 0);
    // Here the object exists but lacks the component, a different miss from an unknown name, so
    // its message is looked for separately.
    EXPECT_EQ(logLinesWith("has no"), 0);
}
