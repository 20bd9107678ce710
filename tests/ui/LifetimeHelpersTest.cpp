// The small helpers the scene wires to objects: the companion panel, the
// random child, collider sizing, detaching, the animation end, the spinner,
// the UI closer and the store wipe.

#include "core/eventCon.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "support/TestWorld.hpp"
#include "ui/Gcont.hpp"
#include "ui/fstPopCoin.hpp"
#include "ui/outFromParent.hpp"
#include "ui/quitAni.hpp"
#include "ui/randomItem.hpp"
#include "ui/ratation_vesk.hpp"
#include "ui/restePpf.hpp"
#include "ui/runTogether.hpp"
#include "ui/uiColSize.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace platform;

namespace {

using HelpersTest = testing_support::WorldTest;

// The list is recognised by its name, listViewName. Showing the panel shows the list, moves it to
// x = -134.3 and hides "buyok"; hiding the panel hides the list and puts it back at (0, 0).
TEST_F(HelpersTest, TheCharacterListSlidesAsideWhileItsCompanionPanelIsShown)
{
    auto& canvas = world.createObject("Canvas");
    canvas.add<Canvas>();
    auto& list = world.createObject(runTogether::listViewName, &canvas);
    auto& rect = list.add<RectTransform>();
    list.setActive(false);
    auto& buyok = world.createObject("buyok", &canvas);
    auto& panel = world.createObject("shop", &canvas);
    // Hidden before runTogether is added, so tg is set by the time the panel is shown.
    panel.setActive(false);
    panel.add<runTogether>().tg = list.ref();

    panel.setActive(true);
    EXPECT_TRUE(list.activeSelf());
    EXPECT_FALSE(buyok.activeSelf());
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, -134.3f);
    panel.setActive(false);
    EXPECT_FALSE(list.activeSelf());
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 0);
}

// A companion with another name gets no slide and no reset: it keeps x = 7, where the character
// list would have been put back to 0.
TEST_F(HelpersTest, AnyOtherCompanionIsOnlyShownAndHidden)
{
    auto& other = world.createObject("other");
    auto& rect = other.add<RectTransform>();
    rect.anchoredPosition = {7, 8};
    auto& panel = world.createObject("shop");
    panel.setActive(false);
    panel.add<runTogether>().tg = other.ref();
    panel.setActive(true);
    panel.setActive(false);
    EXPECT_FALSE(other.activeSelf());
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 7);
}

// The drawn name is kept in lodedgn, which is how the test finds the shown child and checks that
// hiding the box hides it too.
TEST_F(HelpersTest, ARandomItemShowsOneChildOfADrawnNameAndHidesItAgain)
{
    auto& box = world.createObject("box");
    box.setActive(false);
    auto& picker = box.add<randomItem>();
    for (const char* name : {"hat", "wing", "bubble"}) {
        auto& child = world.createObject(name, &box);
        child.setActive(false);
        picker.items.push_back(child.ref());
    }
    std::set<std::string> seen;
    // If the draw is even, the chance that 60 rounds miss one of the three names is about one in
    // twelve billion, so the check on seen is not left to luck.
    for (int i = 0; i < 60; ++i) {
        box.setActive(true);
        int shown = 0;
        // Counts all children, so a child left over from an earlier round would show up as a
        // second one.
        for (const auto& child : box.children()) shown += child->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        ASSERT_TRUE(box.findChild(picker.lodedgn));
        EXPECT_TRUE(box.findChild(picker.lodedgn)->activeSelf());
        seen.insert(picker.lodedgn);
        box.setActive(false);
        EXPECT_FALSE(box.findChild(picker.lodedgn)->activeSelf());
    }
    EXPECT_EQ(seen.size(), 3u) << "every item can be drawn";
}

// The choice is made from the items list and not from the children: "hat" is a child but is not
// listed, so it stays hidden.
TEST_F(HelpersTest, ARandomItemWithNoItemsShowsNothing)
{
    auto& box = world.createObject("box");
    box.setActive(false);
    box.add<randomItem>();
    world.createObject("hat", &box).setActive(false);
    box.setActive(true);
    EXPECT_FALSE(box.findChild("hat")->activeSelf());
}

TEST_F(HelpersTest, TheColliderTakesTheSizeOfItsRect)
{
    auto& canvas = world.createObject("Canvas");
    canvas.add<Canvas>();
    auto& button = world.createObject("button", &canvas);
    button.add<RectTransform>().sizeDelta = {120, 40};
    auto& box = button.add<BoxCollider2D>();
    button.add<uiColSize>();
    // The size is read after a frame has run, which gives the component its turn to copy it from
    // the rect.
    frames();
    EXPECT_FLOAT_EQ(box.size.x, 120);
    EXPECT_FLOAT_EQ(box.size.y, 40);
}

// The holder at (5, 1) plus the local offset (1, 2) puts the part at (6, 3). Once it has no
// parent, it must still be there.
TEST_F(HelpersTest, OutFromParentKeepsTheWorldPlace)
{
    auto& holder = world.createObject("holder");
    holder.setPosition({5, 1, 0});
    auto& part = world.createObject("part", &holder);
    part.setLocalPosition({1, 2, 0});
    part.add<outFromParent>();
    frames();
    EXPECT_EQ(part.parent(), nullptr);
    EXPECT_FLOAT_EQ(part.position().x, 6);
    EXPECT_FLOAT_EQ(part.position().y, 3);
}

// With delCheck set the whole object goes; without it the object stays and only its animator is
// switched off.
TEST_F(HelpersTest, QuitAniDestroysOrStopsTheAnimator)
{
    for (const bool del : {true, false}) {
        auto& fx = world.createObject("fx");
        auto& animator = fx.add<Animator>();
        auto& quit = fx.add<quitAni>();
        quit.delCheck = del;
        const Ref<SceneObject> handle = fx.ref();
        quit.quitani();
        frames();
        EXPECT_EQ(!handle, del);
        // The animator is touched only while its object lives, as the reference is no longer valid
        // after destruction.
        if (handle) {
            EXPECT_FALSE(animator.enabled());
            world.destroy(*handle);
            frames();
        }
    }
}

// Every frame adds between z1 and z2 degrees. Twenty frames make 60 degrees at most, so the angle
// never wraps at 360 and the plain difference is the true step.
TEST_F(HelpersTest, TheSpinnerTurnsWithinItsBoundsEachFrame)
{
    auto& star = world.createObject("star");
    auto& spin = star.add<ratation_vesk>();
    spin.z1 = 2;
    spin.z2 = 3;
    float before = 0;
    for (int i = 0; i < 20; ++i) {
        frames();
        const float after = star.localEulerAngles().z;
        const float step = after - before;
        // The small margin allows for rounding when the angle is read back from the rotation.
        EXPECT_GE(step, 2 - 1e-3f);
        EXPECT_LE(step, 3 + 1e-3f);
        before = after;
    }
}

// Objects are picked by their exact tag: "ui" is hidden, while "UIs" is another tag and stays
// shown.
TEST_F(HelpersTest, GcontHidesEveryShownUiObject)
{
    auto& closer = world.createObject("gcont").add<Gcont>();
    ASSERT_EQ(Gcont::instance(), &closer);
    auto& a = world.createObject("a");
    auto& b = world.createObject("b");
    auto& keep = world.createObject("keep");
    a.setTag("ui");
    b.setTag("ui");
    keep.setTag("UIs");
    closer.closeAui();
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    EXPECT_TRUE(keep.activeSelf());
    // The shared instance has to be cleared when its object is destroyed, or later callers would
    // get a dangling pointer.
    world.destroy(closer.object());
    frames();
    EXPECT_EQ(Gcont::instance(), nullptr);
}

// The wipe covers number and text entries alike; both read back as unset.
TEST_F(HelpersTest, TheStoreWipeAndTheFirstLaunchMark)
{
    world.store().setInt("heartN", 2);
    world.store().setString("cha0", "100");
    world.createObject("wipe").add<restePpf>().resetpp();
    EXPECT_EQ(world.store().getInt("heartN"), 0);
    EXPECT_EQ(world.store().getString("cha0"), "");

    // Made after the wipe, so that the wipe cannot erase the mark it leaves.
    world.createObject("first").add<fstPopCoin>();
    frames();
    EXPECT_EQ(world.store().getInt(fstPopCoin::seenKey), 1);
}

// The game state loaded the progress before the wipe; the next save must not
// write it back.
TEST_F(HelpersTest, ASaveAfterTheStoreWipeWritesNoOldProgressBack)
{
    // Stored before eventCon is added, because that is when it loads them: flowerN is already 77
    // before a frame has run.
    world.store().setInt("flowerN", 77);
    world.store().setInt("PSTCount", 9);
    world.store().setInt("Bscore", 500);
    auto& state = world.createObject("gameState").add<eventCon>();
    ASSERT_EQ(state.flowerN, 77);
    world.createObject("wipe").add<restePpf>().resetpp();
    // Clearing the store alone would not be enough: with 77 still held in memory, this save would
    // bring the old progress back.
    state.DTsave();
    EXPECT_EQ(world.store().getInt("flowerN"), 0);
    EXPECT_EQ(world.store().getInt("PSTCount"), 0);
    EXPECT_EQ(world.store().getInt("Bscore"), 0);
}

} // namespace
