#include "world/CourseFixture.hpp"
#include "world/ScenerySupport.hpp"

#include "platform/input/InputSystem.hpp"
#include "world/swipeInput.hpp"

namespace world_test {
namespace {

using platform::TouchAction;
using platform::Vec2;

class swipeInputTest : public CourseTest {
protected:
    platform::InputSystem inputs{world};
    swipeInput& swipe = [this]() -> swipeInput& {
        world.addSubsystem(inputs);
        return sceneryOn<swipeInput>(world, "swiper", [](swipeInput&) {});
    }();

    swipeInputTest() { frames(1); }

    void touch(TouchAction action, Vec2 at)
    {
        inputs.input().injectTouch(action, at, 4);
        frames(1);
    }
    // Down, a first move, a second move (dx, dy) further (screen pixels, y
    // down), release.
    void drag(float dx, float dy)
    {
        const Vec2 start{400, 400};
        touch(TouchAction::Down, start);
        touch(TouchAction::Move, start + Vec2{1, 1});
        touch(TouchAction::Move, start + Vec2{1 + dx, 1 + dy});
        touch(TouchAction::Up, start + Vec2{1 + dx, 1 + dy});
    }
};

TEST_F(swipeInputTest, TheSwipeLengthIsAFifthOfTheScreenHeight) { EXPECT_FLOAT_EQ(swipe.dragDistance, 144); }

struct SwipeCase {
    const char* name;
    float dx, dy;
    const char* logged;  // nullptr: no swipe
};

class swipeInputDirections : public swipeInputTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(swipeInputDirections, LongerThanTheSwipeLengthOnOneAxisIsReported)
{
    const SwipeCase& c = GetParam();
    drag(c.dx, c.dy);
    for (const char* name : {"Right Swipe", "Left Swipe", "Up Swipe", "Down Swipe"}) {
        const bool expected = c.logged && std::string(c.logged) == name;
        EXPECT_EQ(logged(name), expected) << name;
    }
    EXPECT_TRUE(swipe.touchPositions.empty());
}

INSTANTIATE_TEST_SUITE_P(Drags, swipeInputDirections,
                         ::testing::Values(SwipeCase{"ExactlyTheLengthIsNoSwipe", 144, 0, nullptr},
                                           SwipeCase{"OnePixelMoreIsOne", 145, 0, "Right Swipe"},
                                           SwipeCase{"Left", -145, 10, "Left Swipe"},
                                           SwipeCase{"FingerUpTheScreen", 20, -145, "Up Swipe"},
                                           SwipeCase{"FingerDownTheScreen", 0, 200, "Down Swipe"},
                                           SwipeCase{"EqualAxesCountAsVertical", 150, 150, "Down Swipe"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(swipeInputTest, ARightSwipeMovesTheObjectByTheTouchsScreenX)
{
    drag(200, 0);
    EXPECT_FLOAT_EQ(swipe.object().position().x, 601);
}

TEST_F(swipeInputTest, ATouchThatNeverMovedIsIgnored)
{
    touch(TouchAction::Down, {100, 100});
    touch(TouchAction::Up, {500, 100});
    EXPECT_FALSE(logged("Swipe"));
    EXPECT_TRUE(logged("터치시작?"));
}

} // namespace
} // namespace world_test
