/*
 * Feeds touches and mouse events to a swipeInput component and checks which direction it logs.
 * Each event gets a frame of its own, because the component reads the input as frames pass. A drag
 * counts from its first move, not from the press, and has to be longer than dragDistance on its
 * larger axis. The last test leaves the simulated world and reads the main scene's JSON, to check
 * that the component is placed there once.
 */
#include "world/CourseFixture.hpp"
#include "world/ScenerySupport.hpp"

#include "platform/input/InputSystem.hpp"
#include "platform/input/SdlEvents.hpp"
#include "world/swipeInput.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace world_test {
namespace {

using platform::TouchAction;
using platform::Vec2;

class swipeInputTest : public CourseTest {
protected:
    // Declared before swipe, whose initialiser registers this system with the world. Swapping the
    // two would use inputs before it is constructed.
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
        // The second move is offset by the same extra pixel as the first, so the two moves lie
        // exactly (dx, dy) apart. With dx = 144 they are at x 401 and 545. The press at 400 is 145
        // away, so a component measuring from the press would wrongly see a swipe.
        const Vec2 start{400, 400};
        touch(TouchAction::Down, start);
        touch(TouchAction::Move, start + Vec2{1, 1});
        touch(TouchAction::Move, start + Vec2{1 + dx, 1 + dy});
        touch(TouchAction::Up, start + Vec2{1 + dx, 1 + dy});
    }
};

// 144 is a fifth of 720 pixels; the drag cases below are built around this number.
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
    // All four names are checked on each drag, so reporting a second direction next to the right
    // one fails too.
    for (const char* name : {"Right Swipe", "Left Swipe", "Up Swipe", "Down Swipe"}) {
        const bool expected = c.logged && std::string(c.logged) == name;
        EXPECT_EQ(logged(name), expected) << name;
    }
    // Checked for drags that are no swipe as well: the release has to drop the recorded points
    // either way.
    EXPECT_TRUE(swipe.touchPositions.empty());
}

// Screen y grows downward, so dy = -145 is up and 200 is down. At 150, 150 neither axis is longer;
// the vertical one wins, so a horizontal swipe needs a strictly larger dx.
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
    // The last touch is at 400 + 1 + 200 = 601, and the object takes that x as its own position,
    // not the distance dragged.
    EXPECT_FLOAT_EQ(swipe.object().position().x, 601);
}

TEST_F(swipeInputTest, ATouchThatNeverMovedIsIgnored)
{
    // Press and release are 400 pixels apart, well over 144, so the missing move is what prevents
    // the swipe.
    touch(TouchAction::Down, {100, 100});
    touch(TouchAction::Up, {500, 100});
    EXPECT_FALSE(logged("Swipe"));
    // Shows that the press did reach the component; otherwise lost input would pass this test as
    // well.
    EXPECT_TRUE(logged("터치시작?"));
}

// A player at a desktop drags with the mouse (scripts cannot drag): the mouse's
// button and its motion arrive as SDL events.
TEST_F(swipeInputTest, AMouseDragIsASwipe)
{
    auto button = [](bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    };
    auto motion = [](int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    };
    platform::Input& input = inputs.input();
    input.handleEvent(button(true, 900, 300));
    frames(1);
    // From the first motion to the last the pointer goes 880 - 500 = 380 pixels to the left, over
    // the 144 needed.
    for (int x : {880, 700, 500}) {
        input.handleEvent(motion(x, 310));
        frames(1);
    }
    input.handleEvent(button(false, 500, 310));
    frames(1);
    EXPECT_TRUE(logged("Left Swipe"));
    EXPECT_FALSE(logged("Right Swipe"));
    EXPECT_TRUE(swipe.touchPositions.empty());
}

// The main scene watches swipes from launch: on the title (the character
// list is dragged there) and in runs.
TEST(swipeInputPlacement, TheMainSceneWatchesSwipesOnAnActiveObjectOfItsOwn)
{
    std::ifstream file(std::string(VESKELIN_SOURCE_ASSETS) + "/scenes/veskelin.json");
    const auto scene = nlohmann::json::parse(file);
    int watchers = 0;
    // Visits the entries of "objects" but not their children, so a watcher nested deeper would not
    // be counted and the total below would fail.
    for (const auto& object : scene["objects"]) {
        for (const auto& component : object.value("components", nlohmann::json::array())) {
            if (component["class"] != "swipeInput") continue;
            ++watchers;
            // An object without an "active" key counts as active.
            EXPECT_TRUE(object.value("active", true));
            EXPECT_FALSE(object.contains("children")) << "a right swipe moves its object: nothing hangs on it";
            EXPECT_EQ(object["components"].size(), 1u);
        }
    }
    EXPECT_EQ(watchers, 1);
}

} // namespace
} // namespace world_test
