/*
 * Checks how keyboard, pad and pointer move the UI focus between elements and scopes. The fixture
 * builds a panel and a closed dialog, each with a FocusScope, and runs a frame, so every test
 * starts with the focus on the middle button. Tests feed events to the input or change the scene,
 * run frames, then read back the focused element, the probe's count or the game's view of a
 * button. The tables are walked in sequence on one scene, each row starting where the last one
 * ended, so their order matters.
 */
#include "UiFixture.hpp"

#include "platform/input/SdlEvents.hpp"
#include "platform/ui/FocusScope.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiImage.hpp"

#include <functional>

using namespace platform;
using testing_support::Probe;

namespace {

// A panel of three buttons in a row (left, middle, right) over a second row
// with one button and a slider, and a dialog that can open over it.
class FocusTest : public UiTest {
protected:
    SceneObject& target = world.createObject("target");
    Probe& probe = target.add<Probe>();
    SceneObject& panel = element("panel", {.sizeDelta = {1000, 600}});
    // Each panel button adds its own power of ten, so the count tells which were clicked: 10 is
    // one click on the middle, 1010 the middle and below.
    SceneObject& left = button("left", {-300, 100}, 1, &panel);
    SceneObject& middle = button("middle", {0, 100}, 10, &panel);
    SceneObject& right = button("right", {300, 100}, 100, &panel);
    SceneObject& below = button("below", {-300, -100}, 1000, &panel);
    SceneObject& sliderObject = element("slider", {.anchoredPosition = {200, -100}, .sizeDelta = {300, 30}}, &panel);
    Slider& slider = sliderObject.add<Slider>();
    SceneObject& dialog = element("dialog", {.sizeDelta = {400, 200}});
    SceneObject& yes = button("yes", {-100, 0}, 0, &dialog);
    SceneObject& no = button("no", {100, 0}, 0, &dialog);

    FocusTest()
    {
        panel.add<FocusScope>().first = middle.ref();
        auto& scope = dialog.add<FocusScope>();
        scope.first = no.ref();
        // Closed before the first frame, so the focus lands in the panel.
        dialog.setActive(false);
        slider.minValue = 0;
        slider.maxValue = 10;
        frames();
    }

    SceneObject& button(const std::string& name, Vec2 at, int amount, SceneObject* parent)
    {
        SceneObject& o = element(name, {.anchoredPosition = at, .sizeDelta = {160, 60}}, parent);
        o.add<UiImage>();
        o.add<UiButton>().onClick.push_back({target.ref(), "Probe", "add", amount});
        return o;
    }
    // A full press takes two frames, one down and one up, so a second press of the same key counts
    // as new.
    void press(SDL_Scancode code)
    {
        input().handleEvent(sdl_events::key(code, true));
        frames();
        input().handleEvent(sdl_events::key(code, false));
        frames();
    }
    void frames(int n = 1)
    {
        for (int i = 0; i < n; ++i) world.frame(0.02);
    }
    SceneObject* focused() const { return ui.focus().focused(); }
};

} // namespace

TEST_F(FocusTest, AnOpenPanelFocusesItsFirstButtonAndArrowsMoveToTheNearestInThatDirection)
{
    EXPECT_EQ(focused(), &middle);
    EXPECT_TRUE(ui.focus().markShown());
    struct Step {
        SDL_Scancode key;
        SceneObject* lands;
    };
    // From the right button Right finds nothing and stays. Down picks the slider at x 200 over the
    // button at x -300, and Up from there the button at x 300 over the one at x 0. Tab follows the
    // order of creation and wraps from the slider to the left button.
    const Step steps[] = {{SDL_SCANCODE_RIGHT, &right}, {SDL_SCANCODE_RIGHT, &right}, {SDL_SCANCODE_DOWN, &sliderObject},
                          {SDL_SCANCODE_UP, &right},    {SDL_SCANCODE_A, &middle},    {SDL_SCANCODE_LEFT, &left},
                          {SDL_SCANCODE_S, &below},     {SDL_SCANCODE_TAB, &sliderObject}, {SDL_SCANCODE_TAB, &left}};
    for (const Step& s : steps) {
        press(s.key);
        EXPECT_EQ(focused(), s.lands) << SDL_GetScancodeName(s.key) << " lands on " << (focused() ? focused()->name() : "nothing");
    }
}

TEST_F(FocusTest, ConfirmClicksTheFocusedButtonAndTheGameDoesNotAlsoReadIt)
{
    input().handleEvent(sdl_events::key(SDL_SCANCODE_RETURN, true));
    frames();
    EXPECT_EQ(probe.count, 10);
    EXPECT_FALSE(inputSystem.getButtonDown("Fire2")) << "claimed by the focus";
    // A goes down before Return comes up, so the confirm is held without a gap from the last frame
    // into this one.
    input().handleEvent(sdl_events::padButton(SDL_CONTROLLER_BUTTON_A, true));
    input().handleEvent(sdl_events::key(SDL_SCANCODE_RETURN, false));
    frames();
    EXPECT_EQ(probe.count, 10) << "Return still held: A is no new confirm";
}

TEST_F(FocusTest, LeftAndRightOnASliderChangeItByATenthOfItsRange)
{
    // Down from the middle lands on the slider, 200 px to the side, as the lower button is 300 px
    // away.
    press(SDL_SCANCODE_DOWN);
    ASSERT_EQ(focused(), &sliderObject);
    press(SDL_SCANCODE_RIGHT);
    press(SDL_SCANCODE_RIGHT);
    // A tenth of 0 to 10 is 1, so two presses take the value from 0 to 2.
    EXPECT_FLOAT_EQ(slider.value, 2);
    press(SDL_SCANCODE_LEFT);
    EXPECT_FLOAT_EQ(slider.value, 1);
    EXPECT_EQ(focused(), &sliderObject);
}

TEST_F(FocusTest, ADialogTakesTheFocusAndClosingItGivesThePanelItsElementBack)
{
    // Moving off the middle first matters: coming back to left then shows a remembered element,
    // not the scope's starting one.
    press(SDL_SCANCODE_LEFT);
    dialog.setActive(true);
    frames();
    EXPECT_EQ(focused(), &no);
    press(SDL_SCANCODE_UP);
    EXPECT_EQ(focused(), &no) << "the panel under the dialog is out of reach";
    dialog.setActive(false);
    frames();
    EXPECT_EQ(focused(), &left);
}

TEST_F(FocusTest, APointerPressHidesTheMarkAndTheNextMoveShowsItWithoutMoving)
{
    // The panel spans x 140 to 1140 and y 60 to 660 on screen, so this press touches no element
    // and still hides the mark.
    input().injectTouch(TouchAction::Down, {20, 20}, 3);
    frames();
    input().injectTouch(TouchAction::Up, {20, 20}, 3);
    frames();
    EXPECT_FALSE(ui.focus().markShown());
    input().handleEvent(sdl_events::key(SDL_SCANCODE_RETURN, true));
    frames();
    EXPECT_EQ(probe.count, 0) << "with the mark hidden, confirm is the game's";
    EXPECT_TRUE(inputSystem.getButtonDown("Fire2"));
    input().handleEvent(sdl_events::key(SDL_SCANCODE_RETURN, false));
    frames();
    press(SDL_SCANCODE_RIGHT);
    EXPECT_TRUE(ui.focus().markShown());
    EXPECT_EQ(focused(), &middle);
}

TEST_F(FocusTest, TheLeftStickMovesOncePerPushAndNothingHasTheFocusWithoutAPanel)
{
    // The axis runs to 32767, so 30000 is nearly a full push.
    input().handleEvent(sdl_events::padAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000));
    frames(3);
    EXPECT_EQ(focused(), &right) << "held: one move";
    input().handleEvent(sdl_events::padAxis(SDL_CONTROLLER_AXIS_LEFTX, 0));
    frames();
    input().handleEvent(sdl_events::padAxis(SDL_CONTROLLER_AXIS_LEFTX, -30000));
    frames();
    EXPECT_EQ(focused(), &middle);
    panel.setActive(false);
    frames();
    EXPECT_EQ(focused(), nullptr);
    input().handleEvent(sdl_events::key(SDL_SCANCODE_RETURN, true));
    frames();
    EXPECT_TRUE(inputSystem.getButtonDown("Fire2")) << "in play every button is the game's";
}

TEST_F(FocusTest, AScopeIsFoundAgainHoweverItComesBackAfterFramesWithNone)
{
    // With no scope open the focus looks no further; each way a scope can
    // come back must reach it on the very next frame.
    auto* scope = panel.get<FocusScope>();
    struct Way {
        const char* name;
        std::function<void()> close, open;
        SceneObject* lands;
    };
    SceneObject* fresh = nullptr;
    // The panel closed in the fourth row stays closed, so closing the dialog in the fifth leaves
    // no scope open until the new one is added.
    const Way ways[] = {
        {"the panel is shown again", [&] { panel.setActive(false); }, [&] { panel.setActive(true); }, &middle},
        {"the scope is enabled again", [&] { scope->setEnabled(false); }, [&] { scope->setEnabled(true); }, &middle},
        {"the canvas is shown again", [&] { canvasObject.setActive(false); }, [&] { canvasObject.setActive(true); }, &middle},
        {"a dialog opens alone", [&] { panel.setActive(false); }, [&] { dialog.setActive(true); }, &no},
        {"a new scope is added", [&] { dialog.setActive(false); },
         [&] {
             fresh = &element("fresh", {.sizeDelta = {300, 100}});
             button("only", {0, 0}, 0, fresh);
             fresh->add<FocusScope>();
         },
         nullptr},
    };
    for (const Way& w : ways) {
        w.close();
        frames(3);
        EXPECT_EQ(focused(), nullptr) << w.name << ": closed";
        w.open();
        frames();
        // Only the last row has no target, as its button is made by open(); fresh is set by then.
        SceneObject* expected = w.lands ? w.lands : fresh->findChild("only");
        EXPECT_EQ(focused(), expected) << w.name << ": lands on " << (focused() ? focused()->name() : "nothing");
    }
}

TEST_F(FocusTest, TheTopScopeIsTheLastInDrawingOrderAcrossCanvases)
{
    SceneObject& overlayObject = world.createObject("Overlay");
    auto& overlay = overlayObject.add<Canvas>();
    SceneObject& menu = world.createObject("menu", &overlayObject);
    menu.add<RectTransform>().sizeDelta = {400, 200};
    menu.add<FocusScope>();
    SceneObject& over = button("over", {0, 0}, 0, &menu);
    SceneObject& inner = element("inner", {.anchoredPosition = {0, -250}, .sizeDelta = {300, 80}}, &panel);
    SceneObject& deep = button("deep", {0, 0}, 0, &inner);
    // Hidden until the third step, so the first two choose just between the panel's and the menu's
    // scopes.
    inner.setActive(false);

    // Sorting beats hierarchy: the last step leaves inner open, yet the overlay's button gets the
    // focus once its canvas is on top.
    const struct {
        const char* name;
        std::function<void()> make;
        SceneObject* lands;
    } steps[] = {
        {"a canvas drawn on top", [&] { overlay.sorting = 5; }, &over},
        {"that canvas drawn below", [&] { overlay.sorting = -5; }, &middle},
        {"a scope inside the panel, later in its hierarchy", [&] {
             inner.add<FocusScope>();
             inner.setActive(true);
         }, &deep},
        {"the canvas on top again", [&] { overlay.sorting = 5; }, &over},
    };
    for (const auto& s : steps) {
        s.make();
        frames();
        EXPECT_EQ(focused(), s.lands) << s.name << ": lands on " << (focused() ? focused()->name() : "nothing");
    }
}
