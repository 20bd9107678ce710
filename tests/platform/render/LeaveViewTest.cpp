#include "RenderWorld.hpp"

using namespace platform;

namespace {

// Counts the leave-view reports its object receives.
class ViewWatcher : public Behaviour {
public:
    static const ClassInfo& info()
    {
        static const ClassInfo info = ClassBuilder<ViewWatcher>("ViewWatcher").build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }
    void onLeftView() override { ++left; }
    int left = 0;
};

// The camera at the origin sees x in about [-8.9, 8.9] and y in [-5, 5].
class LeaveViewTest : public RenderWorld {
protected:
    LeaveViewTest()
    {
        camera("cam", {0, 0, -10});
        renderer = &sprite("s", solid("dot", {255, 0, 0, 255}), {0, 0});
        watcher = &renderer->object().add<ViewWatcher>();
    }
    void moveTo(float x)
    {
        renderer->object().setPosition({x, 0, 0});
        frames(1);
    }

    SpriteRenderer* renderer;
    ViewWatcher* watcher;
};

TEST_F(LeaveViewTest, FiresOnceWhenLeavingAndAgainOnlyAfterBeingSeenAgain)
{
    frames(1);
    moveTo(20);
    EXPECT_EQ(watcher->left, 1);
    moveTo(30);
    frames(3);
    EXPECT_EQ(watcher->left, 1);
    moveTo(0);
    moveTo(-20);
    EXPECT_EQ(watcher->left, 2);
}

TEST_F(LeaveViewTest, EdgesStillTouchingCountAsSeen)
{
    frames(1);
    moveTo(8.8f + 0.5f); // its left half still overlaps the view
    EXPECT_EQ(watcher->left, 0);
    moveTo(9.5f);
    EXPECT_EQ(watcher->left, 1);
}

TEST_F(LeaveViewTest, ReachesDisabledBehavioursOfTheObject)
{
    watcher->setEnabled(false);
    frames(1);
    moveTo(20);
    EXPECT_EQ(watcher->left, 1);
}

TEST_F(LeaveViewTest, DisablingTheRendererNeverFiresIt)
{
    frames(1);
    renderer->setEnabled(false);
    frames(1);
    moveTo(20);
    EXPECT_EQ(watcher->left, 0);
    renderer->setEnabled(true);
    frames(2);
    EXPECT_EQ(watcher->left, 0) << "re-enabled out of view: it was never seen since";
    moveTo(0);
    moveTo(20);
    EXPECT_EQ(watcher->left, 1);
}

TEST_F(LeaveViewTest, NeverSeenNeverLeaves)
{
    renderer->object().setPosition({20, 0, 0});
    frames(3);
    EXPECT_EQ(watcher->left, 0);
}

TEST_F(LeaveViewTest, CountsOnlyCamerasThatDrawItsLayer)
{
    struct Case {
        const char* name;
        int otherMask;
        int expected;
    };
    for (const Case& c : {Case{"other camera draws layer 0", 1 << 0, 0}, Case{"other camera skips layer 0", 1 << 3, 1}}) {
        SCOPED_TRACE(c.name);
        Camera& other = camera("other", {20, 0, -10});
        other.cullingMask = c.otherMask;
        watcher->left = 0;
        moveTo(0);
        moveTo(20);
        EXPECT_EQ(watcher->left, c.expected);
        world.destroy(other.object());
        moveTo(0);
    }
}

TEST_F(LeaveViewTest, DisabledCamerasSeeNothing)
{
    frames(1);
    world.find("cam")->get<Camera>()->setEnabled(false);
    frames(1);
    EXPECT_EQ(watcher->left, 1);
}

} // namespace
