/*
 * Checks that a ScrollView follows a drag, glides on after the release and stops, and that a short
 * press still reaches a button on its content. The fixture wires that button to a probe that
 * counts clicks. Touches go in through the input and are followed by frames(), so the view sees
 * them as the game would. Moving the content left makes the velocity negative but the normalized
 * position larger.
 */
#include "UiFixture.hpp"

#include "platform/ui/ScrollView.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiImage.hpp"

#include <cmath>

using namespace platform;
using testing_support::Probe;

namespace {

// A 600 px viewport at the canvas centre over 1800 px of content, left-aligned,
// with a button on the content.
class ScrollViewTest : public UiTest {
protected:
    // Members are built in the order they are declared, so each parent has to stand above its
    // children.
    SceneObject& viewObject = element("view", {.sizeDelta = {600, 200}});
    ScrollView& view = viewObject.add<ScrollView>();
    SceneObject& contentObject = element("content", {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .sizeDelta = {1800, 0}, .pivot = {0, 0.5f}}, &viewObject);
    SceneObject& buttonObject = element("item", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .anchoredPosition = {150, 0}}, &contentObject);
    Probe& probe = world.createObject("probe").add<Probe>();

    ScrollViewTest()
    {
        view.content = contentObject.get<RectTransform>()->ref<RectTransform>();
        viewObject.add<UiImage>();
        buttonObject.add<UiButton>().onClick.push_back({probe.object().ref(), "Probe", "bump", {}});
        frames();
    }

    void touch(TouchAction action, Vec2 at)
    {
        input().injectTouch(action, at, 3);
        frames();
    }
};

} // namespace

TEST_F(ScrollViewTest, ADragThrowsTheContentWhichGlidesThenStops)
{
    EXPECT_FLOAT_EQ(view.horizontalNormalizedPosition(), 0);
    // Press on the button and drag left 30 px a frame.
    Vec2 at = ui.uiElementCentre(buttonObject);
    touch(TouchAction::Down, at);
    for (int i = 0; i < 5; ++i) {
        at.x -= 30;
        touch(TouchAction::Move, at);
    }
    EXPECT_TRUE(view.dragging());
    float released = view.horizontalNormalizedPosition();
    // Five moves of 30 px make 150, and the content can travel 1800 - 600 = 1200 px.
    EXPECT_NEAR(released, 150.0f / 1200.0f, 1e-4f) << "the content followed the finger";
    touch(TouchAction::Up, at);
    EXPECT_EQ(probe.count, 0) << "a drag is no click";
    EXPECT_LT(view.velocity(), 0);

    std::vector<float> positions;
    // The limit ends the loop even if the glide never does; the check below then fails.
    for (int i = 0; i < 250 && view.velocity() != 0; ++i) {
        frames();
        positions.push_back(view.horizontalNormalizedPosition());
    }
    EXPECT_EQ(view.velocity(), 0) << "inertia dies out";
    ASSERT_GT(positions.size(), 10u);
    EXPECT_GT(positions.back(), released + 0.05f) << "it glided on after the release";
    // The glide may slow down but must not turn back.
    for (std::size_t i = 1; i < positions.size(); ++i) EXPECT_GE(positions[i], positions[i - 1]);
    float stopped = view.horizontalNormalizedPosition();
    frames(10);
    EXPECT_EQ(view.horizontalNormalizedPosition(), stopped);

    // Inertia runs on real time: a paused game still scrolls.
    world.time().setTimeScale(0);
    view.setVelocity(-500);
    frames(3);
    EXPECT_GT(view.horizontalNormalizedPosition(), stopped);
}

TEST_F(ScrollViewTest, ThePositionIsSettableAndStaysBetweenTheEnds)
{
    view.setHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(view.horizontalNormalizedPosition(), 0.5f);
    // The viewport's left edge is at 640 - 300 = 340, and half of the 1200 px travel puts the
    // content 600 px to the left of it.
    EXPECT_FLOAT_EQ(contentObject.get<RectTransform>()->rect().min.x, 340 - 600);
    view.setHorizontalNormalizedPosition(1);
    // Pushes on past the end, where the position must stay at 1.
    view.setVelocity(-2000);
    frames();
    EXPECT_FLOAT_EQ(view.horizontalNormalizedPosition(), 1);
    EXPECT_EQ(view.velocity(), 0) << "the end stops it";

    // A short press on the content's button is a click, not a drag.
    view.setHorizontalNormalizedPosition(0);
    frames();
    Vec2 at = ui.uiElementCentre(buttonObject);
    touch(TouchAction::Down, at);
    // A move of 4 px is still too short to start a drag, so the release counts as a click.
    touch(TouchAction::Move, at + Vec2{4, 0});
    touch(TouchAction::Up, at + Vec2{4, 0});
    EXPECT_EQ(probe.count, 1);
    EXPECT_FALSE(view.dragging());
}
