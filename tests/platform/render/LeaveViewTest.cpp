/*
 * Moves a sprite in and out of a camera's view and counts the reports its object receives. A
 * report comes from the change between seen and not seen from one frame to the next, so a test
 * first runs a frame with the sprite in view, then makes the change and runs another. The fixture
 * sets up the camera, the sprite and the watcher, and tests add cameras or sprites where they need
 * them.
 */
#include "RenderWorld.hpp"

#include <functional>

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
    // The move alone reports nothing; the frame after it compares the new place with what was seen
    // before.
    void moveTo(float x)
    {
        renderer->object().setPosition({x, 0, 0});
        frames(1);
    }

    // Both point at components the constructor adds to an object in the world; the fixture does
    // not free them.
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
    // The unit square spans 8.8 to 9.8 here, and the view ends at 5 * 16 / 9, about 8.89. At 9.5
    // it starts at 9.0 and is out.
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
    // This frame runs with the renderer off and the sprite still at the origin, so the later move
    // to 20 is not a change from seen to unseen.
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
    // The other camera stands at x 20 and sees about 11.1 to 28.9. If its mask has layer 0, the
    // sprite at 20 passes from one view into the other and nothing is reported; with bit 3 alone
    // it counts as gone.
    for (const Case& c : {Case{"other camera draws layer 0", 1 << 0, 0}, Case{"other camera skips layer 0", 1 << 3, 1}}) {
        SCOPED_TRACE(c.name);
        Camera& other = camera("other", {20, 0, -10});
        other.cullingMask = c.otherMask;
        // Cleared in each pass, as the watcher is shared by both cases and keeps its count.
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
    // The sprite stays where it is; losing the only camera that saw it is enough for a report.
    world.find("cam")->get<Camera>()->setEnabled(false);
    frames(1);
    EXPECT_EQ(watcher->left, 1);
}

// The bounds are worked out again after whatever they depend on changed, not
// only after the object itself was moved: each change here takes a sprite
// that was seen out of view.
TEST_F(LeaveViewTest, NoticesEveryChangeThatMovesTheBounds)
{
    struct Case {
        const char* name;
        float x;     // the sprite's place on its parent, at the origin; a 1-unit square is seen up to 8.9
        Vec2 pivot;  // of its sprite
        std::function<void(SpriteRenderer&, SceneObject& parent)> change;
    };
    // The limits are about 8.89 in x and 5 in y. Turning the parent takes (9, 0) to (0, 9), above
    // the view. Scaling it puts the sprite at 18. Shrinking at 9.3 moves the left edge from 8.8 to
    // 9.25. With the pivot on the right edge at 9.5 the sprite spans 8.5 to 9.5, and the flip
    // makes that 9.5 to 10.5.
    const Case cases[] = {
        {"parent moved", 9, {0.5f, 0.5f}, [](SpriteRenderer&, SceneObject& p) { p.setPosition({20, 0, 0}); }},
        {"parent turned", 9, {0.5f, 0.5f}, [](SpriteRenderer&, SceneObject& p) { p.setEulerAngles({0, 0, 90}); }},
        {"parent scaled", 9, {0.5f, 0.5f}, [](SpriteRenderer&, SceneObject& p) { p.setLocalScale({2, 2, 1}); }},
        {"shrunk", 9.3f, {0.5f, 0.5f},
         [](SpriteRenderer& r, SceneObject&) { r.object().setLocalScale({0.1f, 0.1f, 1}); }},
        {"offset", 9, {0.5f, 0.5f}, [](SpriteRenderer& r, SceneObject&) { r.offset = {20, 0}; }},
        {"flipped about its pivot", 9.5f, {1, 0.5f}, [](SpriteRenderer& r, SceneObject&) { r.flipX = true; }},
        {"pivot of its sprite changed", 9.3f, {0.5f, 0.5f},
         [](SpriteRenderer& r, SceneObject&) { r.sprite().value->sprite.pivot = {0, 0.5f}; }},
        {"smaller sprite", 9.3f, {0.5f, 0.5f}, [this](SpriteRenderer& r, SceneObject&) { r.setSprite(solid("tiny", {0, 0, 255, 255}, 1)); }},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "case" + std::to_string(index++);
        SceneObject& parent = world.createObject(name);
        auto asset = solid(name, {0, 255, 0, 255});
        // The pivot is part of the asset, not of the renderer, so a change to it has to be noticed
        // without any call on the renderer.
        asset.value->sprite.pivot = c.pivot;
        SpriteRenderer& r = sprite(name + "-sprite", asset, {c.x, 0, 0});
        // The parent is still at the origin, unturned and unscaled, so the sprite's local place
        // equals its world place until the change.
        r.object().setParent(&parent);
        auto& watched = r.object().add<ViewWatcher>();
        frames(2);
        ASSERT_EQ(watched.left, 0) << "seen before the change";
        c.change(r, parent);
        frames(1);
        EXPECT_EQ(watched.left, 1);
        world.destroy(parent);
        frames(1);
    }
}

} // namespace
