// Close buttons: what each flag closes, the extras of disActive, buttonXclick's
// ancestors and special parents, the one-time veskEndCong and the start delay.

#include "ui/MenuFixture.hpp"

#include "platform/anim/Animator.hpp"

#include <gtest/gtest.h>

using menu_test::MenuTest;

namespace {

// canvas/panel/box/frame/button: a button deep enough for every flag.
class CloseButton : public MenuTest {
public:
    // Members are built in the order they are declared, so each parent has to stand above its
    // child: `make` takes the address of the object before it.
    platform::SceneObject& panel = make("panel", &canvas);
    platform::SceneObject& box = make("box", &panel);
    platform::SceneObject& frame = make("frame", &box);
    platform::SceneObject& button = make("button", &frame);
    buttonX& close = button.add<buttonX>();
};

// Each row must leave one object closed out of the five. A closed object keeps its descendants'
// own flags, so with `frame` closed the button still reports `activeSelf()` true.
TEST_F(CloseButton, DisActiveClosesTheParentOrTheRootOrItself)
{
    struct Case {
        bool parent, root;
        const char* closed;
    };
    const Case cases[] = {
        {true, false, "frame"},
        {true, true, "frame"},  // the parent wins
        {false, true, "Canvas"},
        {false, false, "button"},
    };
    for (const Case& c : cases) {
        // The previous row left one object closed. Without switching all five back on, that object
        // would be counted against the next row.
        for (auto* o : {&canvas, &panel, &box, &frame, &button}) o->setActive(true);
        close.parent = c.parent;
        close.root = c.root;
        close.disActive();
        for (auto* o : {&canvas, &panel, &box, &frame, &button}) {
            // The expected flag comes from the name. For the row closing "Canvas", the canvas must
            // be off and the other four on, and a failure prints both the row and the object.
            EXPECT_EQ(o->activeSelf(), o->name() != c.closed) << c.closed << ": " << o->name();
        }
    }
}

TEST_F(CloseButton, DisActiveShowsItsPanelAndRestoresTheBaseTimeScaleWhenAsked)
{
    auto& next = make("next", &canvas);
    next.setActive(false);
    close.tgCanvOb = next.ref();
    // Scale 0 stands for a paused game. The base scale is 20, so an unchanged 0 after the first
    // call shows that the close left time alone.
    scene().time().setTimeScale(0);

    close.disActive();
    EXPECT_FALSE(next.activeSelf()) << "tgCanvObj is off";
    EXPECT_EQ(scene().time().timeScale(), 0) << "backCurrentT is off";

    // Neither `parent` nor `root` is set here, so the first call closed the button itself. It is
    // shown again before the second call, which runs with both extras on.
    button.setActive(true);
    close.tgCanvObj = true;
    close.backCurrentT = true;
    close.disActive();
    EXPECT_TRUE(next.activeSelf());
    EXPECT_EQ(scene().time().timeScale(), 20);
}

// The button sits on `Canvas/extra` itself and has no flags set, so it closes that object. The
// stage number goes from 2 to 3, one step for one close.
TEST_F(MenuTest, ClosingTheAwardPanelMovesOnToTheNextStageOnce)
{
    auto& award = at("Canvas/extra");
    award.setActive(true);
    game().hdframeN = 2;
    award.add<buttonX>().disActive();
    EXPECT_FALSE(award.activeSelf());
    EXPECT_EQ(game().hdframeN, 3);
}

// Counting up from the button, `pparent` closes `box` and `ppparent` closes `panel`. `frame` goes
// although `parent` was not set, and the canvas above them stays open.
TEST_F(CloseButton, ButtonXclickClosesEachFlaggedAncestorAndAlwaysTheParent)
{
    close.pparent = true;
    close.ppparent = true;
    close.buttonXclick();
    EXPECT_FALSE(frame.activeSelf()) << "the parent is closed without its flag";
    EXPECT_FALSE(box.activeSelf());
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(canvas.activeSelf());
}

// Renaming the button's parent to "mode" is what selects this case. `modeBack` is a sibling of
// that parent under `box`, while the bug hangs under a separate root object and starts hidden, so
// that its return can be seen.
TEST_F(CloseButton, ButtonXclickUnderModeBringsTheBugBackAndHidesModeBack)
{
    frame.setName("mode");
    auto& modeBack = make("modeBack", &box);
    auto& sayBox = make("BugSayBox");
    auto& bug = make("bugSayAni", &sayBox);
    bug.setActive(false);
    close.buttonXclick();
    EXPECT_TRUE(bug.activeSelf());
    EXPECT_FALSE(modeBack.activeSelf());
    EXPECT_FALSE(frame.activeSelf());
}

// A child named `introCartoon` beside the button selects this case. The animator starts disabled
// and the weather panel visible, so both expectations need a real change.
TEST_F(CloseButton, ButtonXclickOverTheIntroStartsTheBackgroundAnimationAndHidesTheWeatherPanel)
{
    make("introCartoon", &frame);
    auto& background = make("aniback").add<platform::Animator>();
    background.setEnabled(false);
    auto& weather = make("enterWTH");
    close.buttonXclick();
    EXPECT_TRUE(background.enabled());
    EXPECT_FALSE(weather.activeSelf());
}

// The first call turns (7, 0, 3) into (7, 32, 0): x is kept, y becomes 32 and z becomes 0. `clkok`
// is then 1, and a later call leaves the box where it is.
TEST_F(CloseButton, VeskEndCongMovesTheBoxOnlyTheFirstTime)
{
    auto& moving = make("moveUiBox", &button);
    moving.setLocalPosition({7, 0, 3});
    close.veskEndCong();
    EXPECT_EQ(moving.localPosition(), (platform::Vec3{7, 32, 0}));
    EXPECT_EQ(close.clkok, 1);
    // A position other than the first call's result is needed here. If the box were still at y 32,
    // a second move to the same place would go unnoticed.
    moving.setLocalPosition({7, 5, 0});
    close.veskEndCong();
    EXPECT_EQ(moving.localPosition(), (platform::Vec3{7, 5, 0}));
}

// Both states play the same looping clip, so the state name tells them apart. The title must end
// in "title" although the set's default is "idle", and the story text must be back at the start of
// "idle".
TEST_F(CloseButton, DisActivePlayaniRestartsTheTitleAndStoryAnimations)
{
    characterSets();  // the blank sprite
    auto set = std::make_shared<platform::AnimationSet>(platform::parseAnimationSet(
        R"({"clips": {"c": {"frames": ["blank", "blank"], "fps": 1, "loop": true}},
            "states": {"idle": {"clip": "c"}, "title": {"clip": "c"}}, "default": "idle"})",
        "menu.json", scene().resources()));
    auto& titleAnim = title.add<platform::Animator>();
    titleAnim.animationSet = {"menu", set};
    auto& storyAnim = make("storyTxt").add<platform::Animator>();
    storyAnim.animationSet = {"menu", set};
    // The animations have to be under way first. If the story's time were still 0, the checks for
    // 0 after the close would pass without any restart.
    runFrames(20);
    ASSERT_GT(storyAnim.normalizedTime(), 0);

    close.tgCanv = true;
    close.parent = true;
    close.disActivePlayani();
    EXPECT_EQ(titleAnim.currentState(), "title");
    EXPECT_EQ(titleAnim.normalizedTime(), 0);
    EXPECT_EQ(storyAnim.currentState(), "idle");
    EXPECT_EQ(storyAnim.normalizedTime(), 0);
    EXPECT_FALSE(frame.activeSelf());
}

// The start delay runs in real time: 1 s is 50 frames of 0.02 s, and the
// wait ends in the frame after it has run out.
class DelayedButton : public MenuTest {
public:
    // The holder comes first because the two members below add their components to it while the
    // fixture is being constructed.
    platform::SceneObject& holder = make("tutoBt", &canvas);
    platform::UiButton& uiButton = holder.add<platform::UiButton>();
    buttonX& close = makeDelayed();

    // The component is added while its object is hidden, so `tutoDelay` is already set when the
    // button first becomes active. Added to a visible object, it could start with the flag still
    // off.
    buttonX& makeDelayed()
    {
        holder.setActive(false);
        auto& b = holder.add<buttonX>();
        b.tutoDelay = true;
        holder.setActive(true);
        return b;
    }
};

// After 1 + 48 frames 0.98 s have passed and the button is still locked. Three more make 1.04 s,
// past the end of the delay. Scale 0 shows that game time plays no part.
TEST_F(DelayedButton, IgnoresPressesForOneSecondOfRealTimeEvenWhilePaused)
{
    scene().time().setTimeScale(0);
    runFrames(1);
    EXPECT_FALSE(uiButton.interactable);
    runFrames(48);
    EXPECT_FALSE(uiButton.interactable);
    runFrames(3);
    EXPECT_TRUE(uiButton.interactable);
}

// Only 0.2 s of the delay pass before the holder is hidden, and the 1.2 s spent hidden do not
// count towards it. Once shown, the button needs a full second again: it is locked after 1 frame
// and free after 53, which is 1.06 s.
TEST_F(DelayedButton, ADelayCutShortByHidingStartsAgainWhenShown)
{
    runFrames(10);
    holder.setActive(false);
    runFrames(60);
    holder.setActive(true);
    runFrames(1);
    EXPECT_FALSE(uiButton.interactable) << "shown again, the button waits its second";
    runFrames(52);
    EXPECT_TRUE(uiButton.interactable) << "and does not stay locked";
}

} // namespace
