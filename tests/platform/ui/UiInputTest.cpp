/*
 * Checks how presses reach UI elements and what the game still sees of them. The fixture puts one
 * button at the canvas centre, bound to add 5 to a probe, and records click sounds by name.
 * Helpers feed a touch or key and run one frame, after which tests read the probe, the sounds,
 * hitTest() and two views of the input: input() holds the raw state, inputSystem the state with
 * the UI's share taken out. A click takes a press and a release in separate frames.
 */
#include "UiFixture.hpp"

#include "platform/input/SdlEvents.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiImage.hpp"

using namespace platform;
using testing_support::Probe;

namespace {

// A button at the canvas centre, 200x100, whose click adds 5 to a probe's count.
class ButtonTest : public UiTest {
protected:
    SceneObject& target = world.createObject("target");
    Probe& probe = target.add<Probe>();
    SceneObject& buttonObject = element("play", {.sizeDelta = {200, 100}});
    UiButton& button = buttonObject.add<UiButton>();
    std::vector<std::string> sounds;

    ButtonTest()
    {
        buttonObject.add<UiImage>();
        button.onClick.push_back({target.ref(), "Probe", "add", 5});
        ui.setClickSoundPlayer([this](const std::string& name) { sounds.push_back(name); });
        frames();
    }

    // Down, Move and Up with the same finger number belong to one touch, so the default lets a
    // test press and release without naming it.
    void touch(TouchAction action, Vec2 at, std::int64_t finger = 7)
    {
        input().injectTouch(action, at, finger);
        frames();
    }
    void key(SDL_Scancode code, bool down)
    {
        input().handleEvent(sdl_events::key(code, down));
        frames();
    }

    // The button covers x 540 to 740 and y 310 to 410 on screen; inside is off centre but within
    // it.
    const Vec2 centre{640, 360};
    const Vec2 inside{700, 380};
    const Vec2 outside{100, 100};
};

} // namespace

TEST_F(ButtonTest, FiresOnReleaseOverTheButtonItWasPressedOn)
{
    struct Case {
        const char* name;
        Vec2 press, release;
        bool interactable;
        int expected;
    };
    const Case cases[] = {
        {"press and release inside", centre, inside, true, 5},
        {"released elsewhere", centre, outside, true, 0},
        {"pressed elsewhere, released inside", outside, centre, true, 0},
        {"not interactable", centre, centre, false, 0},
    };
    for (const Case& c : cases) {
        // The button and probe serve all cases, so what the last one left is cleared.
        probe.count = 0;
        sounds.clear();
        button.interactable = c.interactable;
        touch(TouchAction::Down, c.press);
        EXPECT_EQ(probe.count, 0) << c.name << ": fired on the press";
        touch(TouchAction::Up, c.release);
        EXPECT_EQ(probe.count, c.expected) << c.name;
        EXPECT_EQ(sounds, c.expected ? std::vector<std::string>{"bt1"} : std::vector<std::string>{}) << c.name;
    }
}

TEST_F(ButtonTest, BindingsCallOperationsByNameWithTheirArguments)
{
    // bump adds 1 and add 2, giving 3. The third binding names an unknown operation, the fourth an
    // absent component; each logs one line, and the third doesn't keep the fourth from being
    // tried.
    button.onClick = {{target.ref(), "Probe", "bump", {}}, {target.ref(), "Probe", "add", 2.0f},
                      {target.ref(), "Probe", "nothing", {}}, {target.ref(), "Missing", "bump", {}}};
    button.clickSound.clear();
    // Emptied so that the count below covers click() alone.
    log().clear();
    button.click();
    EXPECT_EQ(probe.count, 3);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(log().lines().size(), 2u) << "the two broken bindings are logged";
}

TEST_F(ButtonTest, ATapOverTheUiIsNoPrimaryTapWhileSpaceIs)
{
    touch(TouchAction::Down, centre);
    // The raw input counts the tap as Fire1; only the system's view withholds it.
    EXPECT_TRUE(input().getButtonDown("Fire1"));
    EXPECT_FALSE(inputSystem.getButtonDown("Fire1"));
    EXPECT_FALSE(inputSystem.getButton("Fire1"));
    EXPECT_TRUE(ui.pointerOverUi());
    EXPECT_TRUE(inputSystem.worldTouches().empty());
    touch(TouchAction::Up, centre);
    EXPECT_FALSE(inputSystem.getButtonUp("Fire1"));
    EXPECT_TRUE(ui.pointerOverUi()) << "still the UI's in the frame it is released";
    frames();
    EXPECT_FALSE(ui.pointerOverUi());

    // Space goes down while the finger still rests on the button: Space counts.
    touch(TouchAction::Down, centre);
    key(SDL_SCANCODE_SPACE, true);
    EXPECT_TRUE(inputSystem.getButton("Fire1"));
    key(SDL_SCANCODE_SPACE, false);
    touch(TouchAction::Up, centre);

    key(SDL_SCANCODE_SPACE, true);
    EXPECT_TRUE(inputSystem.getButtonDown("Fire1"));
    EXPECT_FALSE(ui.pointerOverUi());
    key(SDL_SCANCODE_SPACE, false);
    EXPECT_TRUE(inputSystem.getButtonUp("Fire1"));

    // Off the UI a tap is the primary tap and a world press.
    int clicks = probe.count;
    touch(TouchAction::Down, outside);
    EXPECT_TRUE(inputSystem.getButtonDown("Fire1"));
    ASSERT_EQ(inputSystem.worldTouches().size(), 1u);
    EXPECT_EQ(inputSystem.worldTouches()[0].position, outside);
    EXPECT_EQ(inputSystem.worldTouches()[0].phase, TouchPhase::Began);
    // Sliding onto the button later does not make it the UI's.
    touch(TouchAction::Move, centre);
    touch(TouchAction::Up, centre);
    EXPECT_TRUE(inputSystem.getButtonUp("Fire1"));
    ASSERT_EQ(inputSystem.worldTouches().size(), 1u);
    EXPECT_EQ(inputSystem.worldTouches()[0].phase, TouchPhase::Ended);
    // The taps on the button further up have already clicked it, so this compares with the count
    // saved before the slide, not with 0.
    EXPECT_EQ(probe.count, clicks) << "a press that began off the button clicks nothing";
}

TEST_F(ButtonTest, AScriptedClickAtTheElementCentrePressesTheButton)
{
    Vec2 at = ui.uiElementCentre(buttonObject);
    EXPECT_EQ(at, centre);
    input().scriptClick(at);
    frames();
    EXPECT_EQ(probe.count, 0) << "a click spans two frames";
    EXPECT_FALSE(inputSystem.getButtonDown("Fire1"));
    frames();
    EXPECT_EQ(probe.count, 5);

    // A scripted tap over the button is the UI's too.
    input().scriptTap(at);
    frames();
    EXPECT_FALSE(inputSystem.getButtonDown("Fire1"));
    frames();
    EXPECT_EQ(probe.count, 10);

    // target carries a Probe but no RectTransform, so it has no centre to give.
    EXPECT_THROW(ui.uiElementCentre(target), std::invalid_argument);
}

TEST_F(ButtonTest, TopMostElementTakesThePressAcrossCanvases)
{
    // A covering panel on a higher canvas hides the button.
    SceneObject& overlay = world.createObject("Overlay");
    overlay.add<Canvas>().sorting = 5;
    SceneObject& cover = element("cover", {.sizeDelta = {400, 400}}, &overlay);
    cover.add<UiImage>();
    frames();
    EXPECT_EQ(ui.hitTest(centre), &cover);
    touch(TouchAction::Down, centre);
    touch(TouchAction::Up, centre);
    EXPECT_EQ(probe.count, 0);

    // Not a raycast target: presses go through to the button below.
    cover.get<UiImage>()->raycastTarget = false;
    // No frame runs in between: hitTest sees the changed flag at once.
    EXPECT_EQ(ui.hitTest(centre), &buttonObject);
    // A label on the button passes its presses to the button.
    SceneObject& label = element("label", {.sizeDelta = {50, 20}}, &buttonObject);
    label.add<UiImage>();
    frames();
    // hitTest names the label itself; the press then finds the button as its parent and adds 5.
    EXPECT_EQ(ui.hitTest(centre), &label);
    touch(TouchAction::Down, centre);
    touch(TouchAction::Up, centre);
    EXPECT_EQ(probe.count, 5);

    // Inactive elements take nothing.
    buttonObject.setActive(false);
    // The label goes with its parent, and the cover still takes no presses, so nothing is hit.
    EXPECT_EQ(ui.hitTest(centre), nullptr);
}
