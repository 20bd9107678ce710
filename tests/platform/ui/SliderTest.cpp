/*
 * Checks that a Slider turns the pointer's place along its track into a value, moves its fill and
 * handle to match, and calls its listeners only when the value changes. A Recorder collects what
 * the listeners are given, both from the slider and from the button on the panel below. Comparing
 * the whole list thus shows a missing call, a surplus one and a stray click alike.
 */
#include "UiFixture.hpp"

#include "platform/ui/Slider.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiImage.hpp"

#include <vector>

using namespace platform;

namespace {

// Records every value it is given.
class Recorder : public Behaviour {
public:
    static const ClassInfo& info()
    {
        // Built once, at the first call. The name take is what the callbacks below use to reach
        // the method.
        static const ClassInfo info = ClassBuilder<Recorder>("Recorder").operation("take", &Recorder::take).build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }
    void take(float v) { values.push_back(v); }
    std::vector<float> values;
};

// A 400 px track at the canvas centre (x 440 to 840) from -30 to 0, with a
// fill and a handle, on a panel that is a button itself.
class SliderTest : public UiTest {
protected:
    SceneObject& panel = element("panel", {.sizeDelta = {800, 400}});
    SceneObject& track = element("track", {.sizeDelta = {400, 40}}, &panel);
    SceneObject& fill = element("fill", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}, &track);
    SceneObject& handle = element("handle", {.sizeDelta = {30, 50}}, &track);
    Slider& slider = track.add<Slider>();
    Recorder& recorder = world.createObject("recorder").add<Recorder>();

    SliderTest()
    {
        panel.add<UiImage>();
        // A click on the panel would record -1.
        panel.add<UiButton>().onClick.push_back({recorder.object().ref(), "Recorder", "take", -1.0f});
        track.add<UiImage>();
        handle.add<UiImage>();
        slider.minValue = -30;
        slider.maxValue = 0;
        // A plain write to the field calls no listener, so the recorder is still empty when a test
        // begins.
        slider.value = 0;
        slider.fillRect = fill.get<RectTransform>()->ref<RectTransform>();
        slider.handleRect = handle.get<RectTransform>()->ref<RectTransform>();
        // The slider passes its own value in place of this 99; a 99 in the recorder would mean
        // that the fixed argument got through.
        slider.onValueChanged.push_back({recorder.object().ref(), "Recorder", "take", 99});
        frames();
    }

    // Coordinates are canvas pixels, and 360 is the height of the track's middle.
    void touch(TouchAction action, float x, float y = 360)
    {
        input().injectTouch(action, screen({x, y}), 4);
        frames();
    }
};

} // namespace

TEST_F(SliderTest, APressSetsTheValueUnderThePointerAndFollowsItUntilRelease)
{
    touch(TouchAction::Down, 540);  // a quarter along the track, over its handle's row
    touch(TouchAction::Move, 990);  // beyond the right end
    touch(TouchAction::Move, 200);  // beyond the left end, off the panel too
    touch(TouchAction::Move, 200);  // no change: no call
    touch(TouchAction::Up, 640);
    // 540 is 100 of 400 px along the track: -30 + 0.25 * 30 = -22.5. Beyond the ends the value is
    // held at 0 and -30, and the release at 640, the middle, still sets -15.
    EXPECT_EQ(recorder.values, (std::vector<float>{-22.5f, 0, -30, -15})) << "the value is the argument; no click";
    EXPECT_FLOAT_EQ(slider.value, -15);
    // At half of the range the fill ends and the handle sits at half of the track: 440 + 200 =
    // 640.
    EXPECT_FLOAT_EQ(fill.get<RectTransform>()->anchorMax.x, 0.5f);
    EXPECT_FLOAT_EQ(handle.get<RectTransform>()->anchorMin.x, 0.5f);
    EXPECT_FLOAT_EQ(handle.get<RectTransform>()->rect().centre().x, 640);
}

TEST_F(SliderTest, APressOnTheHandleMovesTheSliderAndClicksNothingBelow)
{
    slider.setValue(-30);
    frames();
    // Drops the call that setValue(-30) has just made.
    recorder.values.clear();
    const Vec2 handleCentre = handle.get<RectTransform>()->rect().centre();
    EXPECT_FLOAT_EQ(handleCentre.x, 440);
    touch(TouchAction::Down, handleCentre.x + 40, handleCentre.y + 20);  // on the handle, above the track
    touch(TouchAction::Up, handleCentre.x + 40, handleCentre.y + 20);
    // 40 px along the track is a tenth of it: -30 + 0.1 * 30 = -27. The release at the same place
    // adds no call, and a -1 would be the panel's click.
    EXPECT_EQ(recorder.values, (std::vector<float>{-27}));
}

TEST_F(SliderTest, SetValueClampsAndCallsOnlyOnChange)
{
    struct Case {
        float wanted;
        float value;
        bool called;
    };
    // Each case starts from the value the one before it left. The limits apply before the
    // comparison: -31 becomes -30, which the slider already holds, so nothing is called.
    const Case cases[] = {{-10, -10, true}, {-10, -10, false}, {5, 0, true}, {-100, -30, true}, {-31, -30, false}};
    for (const Case& c : cases) {
        recorder.values.clear();
        slider.setValue(c.wanted);
        EXPECT_FLOAT_EQ(slider.value, c.value) << c.wanted;
        EXPECT_EQ(recorder.values.size(), c.called ? 1u : 0u) << c.wanted;
    }
    EXPECT_TRUE(slider.callOperation("setValue", -6)) << "scripts and buttons reach it by name";
    EXPECT_FLOAT_EQ(slider.value, -6);
}

TEST_F(SliderTest, ASliderThatIsNotInteractableKeepsItsValueAndStillTakesThePress)
{
    slider.interactable = false;
    touch(TouchAction::Down, 500);
    touch(TouchAction::Up, 500);
    // The track still takes the press, or the panel's button would have recorded -1.
    EXPECT_TRUE(recorder.values.empty()) << "no value change, and no click of the panel below";
    EXPECT_FLOAT_EQ(slider.value, 0);
}

TEST_F(SliderTest, AnEmptyRangeHoldsTheLowerEnd)
{
    // With both ends at -30 the range has no width to divide by, and the normalized value is
    // expected to be 0.
    slider.maxValue = slider.minValue;
    slider.setValue(12);
    EXPECT_FLOAT_EQ(slider.value, -30);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0);
}
