/*
 * Checks what the game reads from Input, frame by frame: buttons, axes, touches, scripted input
 * and app events. Events only wait when they are sent; a sample applies them, and a change that
 * would hide an earlier one of the same frame is held back for a later sample. Most tests
 * therefore alternate between sending events and stepping one frame, then read the state. The
 * order matters throughout, since an event sent after a sample is not seen until the next one.
 */
#include "platform/input/Input.hpp"

#include "platform/core/Log.hpp"
#include "platform/input/SdlEvents.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace platform;
using namespace sdl_events;

namespace {

// The mapping test walks this list to prove that a control presses its own button and no other. A
// button left out here would not be checked for stray presses.
constexpr const char* kButtons[] = {"Fire1", "Fire2", "back", "menu", "Fire3", "Fire4", "up", "down", "left", "right", "next", "fullscreen"};

// Gives each test its own Input and a frame counter starting at 0, so the first step samples frame
// 1. The aliases further down only give the same fixture a suite name per topic.
struct InputFixture : testing::Test {
    Input input;
    std::int64_t frame = 0;

    // Hands the events over without sampling, so all events of one call, and of calls without a
    // step between them, fall into the same gap between two frames.
    void send(std::initializer_list<SDL_Event> events)
    {
        for (const SDL_Event& e : events) input.handleEvent(e);
    }
    void step() { input.sample(++frame); }

    // "hdu" flags of one button in the current frame, e.g. "h--", "hd-", "--u".
    std::string flags(const char* button) const
    {
        return std::string(input.getButton(button) ? "h" : "-") + (input.getButtonDown(button) ? "d" : "-") +
               (input.getButtonUp(button) ? "u" : "-");
    }
};

using ButtonFrames = InputFixture;

TEST_F(ButtonFrames, PressIsDownForExactlyOneFrame)
{
    send({key(SDL_SCANCODE_SPACE, true)});
    EXPECT_EQ(flags("Fire1"), "---") << "nothing is visible before the sample";
    step();
    EXPECT_EQ(flags("Fire1"), "hd-");
    step();
    EXPECT_EQ(flags("Fire1"), "h--");
    // The release frame reads "--u": the button already counts as not held in the frame that
    // reports it going up.
    send({key(SDL_SCANCODE_SPACE, false)});
    step();
    EXPECT_EQ(flags("Fire1"), "--u");
    step();
    EXPECT_EQ(flags("Fire1"), "---");
}

TEST_F(ButtonFrames, ChangesBetweenTwoSamplesAreSpreadOverFrames)
{
    struct Case {
        const char* what;
        std::vector<SDL_Event> before; // applied and settled first
        std::vector<SDL_Event> burst;  // all between two samples
        std::vector<std::string> frames;
    };
    // Each change of Fire1 that cannot be shown in the current frame moves to the next. Two clicks
    // are four changes and fill four frames before "---" appears. In the last case the mouse still
    // holds Fire1 when Space goes up, so the button never changes back and nothing has to wait.
    const Case cases[] = {
        {"key down and up", {}, {key(SDL_SCANCODE_SPACE, true), key(SDL_SCANCODE_SPACE, false)},
         {"hd-", "--u", "---"}},
        {"mouse click", {}, {mouseButton(true, 5, 5), mouseButton(false, 5, 5)}, {"hd-", "--u", "---"}},
        {"touch tap", {}, {finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f), finger(SDL_FINGERUP, 4, 0.5f, 0.5f)},
         {"hd-", "--u", "---"}},
        {"two clicks", {},
         {key(SDL_SCANCODE_SPACE, true), key(SDL_SCANCODE_SPACE, false), key(SDL_SCANCODE_SPACE, true),
          key(SDL_SCANCODE_SPACE, false)},
         {"hd-", "--u", "hd-", "--u", "---"}},
        {"release and press again while held", {key(SDL_SCANCODE_SPACE, true)},
         {key(SDL_SCANCODE_SPACE, false), key(SDL_SCANCODE_SPACE, true)}, {"--u", "hd-", "h--"}},
        {"two sources of one button overlap", {},
         {key(SDL_SCANCODE_SPACE, true), mouseButton(true, 1, 1), key(SDL_SCANCODE_SPACE, false)},
         {"hd-", "h--"}},
    };
    for (const Case& c : cases) {
        Input fresh;
        std::int64_t f = 0;
        for (const SDL_Event& e : c.before) fresh.handleEvent(e);
        // Two samples are needed: the first shows the press of an event in before as "hd-", the
        // second settles it to "h--". With only one, the burst would start in the frame right
        // after the press.
        fresh.sample(++f);
        fresh.sample(++f);
        for (const SDL_Event& e : c.burst) fresh.handleEvent(e);
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            fresh.sample(++f);
            std::string got = std::string(fresh.getButton("Fire1") ? "h" : "-") +
                              (fresh.getButtonDown("Fire1") ? "d" : "-") + (fresh.getButtonUp("Fire1") ? "u" : "-");
            EXPECT_EQ(got, c.frames[i]) << c.what << ", frame " << i;
        }
    }
}

TEST_F(ButtonFrames, EventsAfterAWaitingOneKeepTheirOrder)
{
    // The first sample can show Return going down but not up again, so the release waits. Escape
    // is queued behind it and waits as well, even though its own button is free.
    send({key(SDL_SCANCODE_RETURN, true), key(SDL_SCANCODE_RETURN, false), key(SDL_SCANCODE_ESCAPE, true)});
    step();
    EXPECT_EQ(flags("Fire2"), "hd-");
    EXPECT_EQ(flags("back"), "---") << "Escape came after the release that had to wait";
    step();
    EXPECT_EQ(flags("Fire2"), "--u");
    EXPECT_EQ(flags("back"), "hd-");
}

TEST(InputMapping, EverySourceDrivesItsButton)
{
    struct Case {
        const char* source;
        SDL_Event down, up;
        const char* button;
        // Stays null for a control with a single button, so it has to be tested before it is
        // compared with a string.
        const char* alsoButton = nullptr; // a control may press two buttons
    };
    const Case cases[] = {
        {"Space", key(SDL_SCANCODE_SPACE, true), key(SDL_SCANCODE_SPACE, false), "Fire1"},
        {"left mouse", mouseButton(true, 3, 4), mouseButton(false, 3, 4), "Fire1"},
        {"touch", finger(SDL_FINGERDOWN, 9, .1f, .1f), finger(SDL_FINGERUP, 9, .1f, .1f), "Fire1"},
        {"Return", key(SDL_SCANCODE_RETURN, true), key(SDL_SCANCODE_RETURN, false), "Fire2"},
        {"keypad Enter", key(SDL_SCANCODE_KP_ENTER, true), key(SDL_SCANCODE_KP_ENTER, false), "Fire2"},
        {"pad south: confirm in menus, the tap in play", padButton(SDL_CONTROLLER_BUTTON_A, true),
         padButton(SDL_CONTROLLER_BUTTON_A, false), "Fire2", "Fire1"},
        {"P", key(SDL_SCANCODE_P, true), key(SDL_SCANCODE_P, false), "menu"},
        {"Tab", key(SDL_SCANCODE_TAB, true), key(SDL_SCANCODE_TAB, false), "next"},
        {"F11", key(SDL_SCANCODE_F11, true), key(SDL_SCANCODE_F11, false), "fullscreen"},
        {"Up", key(SDL_SCANCODE_UP, true), key(SDL_SCANCODE_UP, false), "up"},
        {"d-pad left", padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true), padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false),
         "left"},
        {"Escape", key(SDL_SCANCODE_ESCAPE, true), key(SDL_SCANCODE_ESCAPE, false), "back"},
        {"pad east", padButton(SDL_CONTROLLER_BUTTON_B, true), padButton(SDL_CONTROLLER_BUTTON_B, false), "back"},
        {"pad back", padButton(SDL_CONTROLLER_BUTTON_BACK, true), padButton(SDL_CONTROLLER_BUTTON_BACK, false),
         "back"},
        {"pad start", padButton(SDL_CONTROLLER_BUTTON_START, true), padButton(SDL_CONTROLLER_BUTTON_START, false),
         "menu"},
        {"LeftCtrl", key(SDL_SCANCODE_LCTRL, true), key(SDL_SCANCODE_LCTRL, false), "Fire3"},
        {"Z", key(SDL_SCANCODE_Z, true), key(SDL_SCANCODE_Z, false), "Fire3"},
        {"pad west", padButton(SDL_CONTROLLER_BUTTON_X, true), padButton(SDL_CONTROLLER_BUTTON_X, false), "Fire3"},
        {"LeftAlt", key(SDL_SCANCODE_LALT, true), key(SDL_SCANCODE_LALT, false), "Fire4"},
        {"X", key(SDL_SCANCODE_X, true), key(SDL_SCANCODE_X, false), "Fire4"},
        {"pad north", padButton(SDL_CONTROLLER_BUTTON_Y, true), padButton(SDL_CONTROLLER_BUTTON_Y, false), "Fire4"},
    };
    for (const Case& c : cases) {
        // A new Input per row keeps a button held by one source from hiding the press of the next.
        Input input;
        input.handleEvent(c.down);
        input.sample(1);
        for (const char* b : kButtons) {
            // Pad south expects Fire2 and Fire1 together; for the other rows exactly one name in
            // the list may be pressed.
            bool expected = std::string(b) == c.button || (c.alsoButton && std::string(b) == c.alsoButton);
            EXPECT_EQ(input.getButtonDown(b), expected) << c.source << " -> " << b;
            EXPECT_EQ(input.getButton(b), expected) << c.source << " -> " << b;
        }
        input.handleEvent(c.up);
        input.sample(2);
        EXPECT_TRUE(input.getButtonUp(c.button)) << c.source;
        EXPECT_FALSE(input.getButton(c.button)) << c.source;
    }
}

TEST(InputMapping, NamesIgnoreCaseAndUnknownNamesLogOnce)
{
    Input input;
    input.handleEvent(key(SDL_SCANCODE_RETURN, true));
    input.sample(1);
    EXPECT_TRUE(input.getButton("fire2"));
    EXPECT_TRUE(input.getButtonDown("FIRE2"));

    // The log is shared with other tests. Clearing it makes the counts below start at zero, and
    // the echo is switched back on at the end.
    log().setEcho(false);
    log().clear();
    EXPECT_FALSE(input.getButton("Jump"));
    EXPECT_FALSE(input.getButtonDown("Jump"));
    EXPECT_EQ(input.getAxis("Sideways"), 0.0f);
    EXPECT_EQ(input.getAxis("Sideways"), 0.0f);
    auto mentions = [](const char* name) {
        // Counts log lines that contain the name. Jump is asked for through two different methods
        // and must still give one line in total.
        return std::ranges::count_if(log().lines(), [&](const std::string& l) { return l.find(name) != l.npos; });
    };
    EXPECT_EQ(mentions("Jump"), 1);
    EXPECT_EQ(mentions("Sideways"), 1);
    log().setEcho(true);
}

TEST(InputMapping, KeyRepeatIsNotAPress)
{
    Input input;
    input.handleEvent(key(SDL_SCANCODE_SPACE, true));
    input.sample(1);
    SDL_Event repeat = key(SDL_SCANCODE_SPACE, true);
    // SDL sets this field when a held key repeats on its own, as opposed to a new press.
    repeat.key.repeat = 1;
    SDL_Event release = key(SDL_SCANCODE_SPACE, false);
    input.handleEvent(release);
    // The repeat comes after the release, where counting it would press the button again.
    input.handleEvent(repeat);
    input.sample(2);
    // A press that follows a release within one gap shows up a frame later, so a wrongly counted
    // repeat would only appear in this second sample.
    input.sample(3);
    EXPECT_FALSE(input.getButton("Fire1"));
    EXPECT_FALSE(input.getButtonDown("Fire1"));
}

TEST(InputMapping, RemovingAGamepadReleasesWhatItHeld)
{
    Input input;
    // Pad 5 is used for the presses and the removal alike, since the removal is matched to what
    // that pad held.
    input.handleEvent(padButton(SDL_CONTROLLER_BUTTON_A, true, 5));
    input.handleEvent(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767, 5));
    // Right is now held twice, by the stick and by the key. The first axis check after the removal
    // proves the key survives, the second that the stick does not linger.
    input.handleEvent(key(SDL_SCANCODE_RIGHT, true));
    input.sample(1);
    input.handleEvent(padRemoved(5));
    input.sample(2);
    EXPECT_TRUE(input.getButtonUp("Fire2"));
    EXPECT_EQ(input.getAxis("Horizontal"), 1.0f) << "the keyboard still holds Right";
    input.handleEvent(key(SDL_SCANCODE_RIGHT, false));
    input.sample(3);
    EXPECT_EQ(input.getAxis("Horizontal"), 0.0f) << "the stick went with its pad";
}

TEST(InputAxes, FromKeysDpadAndStick)
{
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        float horizontal, vertical;
    };
    // The stick rows show the rescaling: 5000 of 32767 is about 0.15 and gives 0, while 19660 is
    // about 0.6 and gives 0.5. That fits a dead zone of 0.2 stretched back to the full range: (0.6
    // - 0.2) / 0.8 = 0.5. Keys for the same direction do not add up, but opposite ones, even from
    // key and stick, cancel.
    const Case cases[] = {
        {"nothing", {}, 0, 0},
        {"Right", {key(SDL_SCANCODE_RIGHT, true)}, 1, 0},
        {"A", {key(SDL_SCANCODE_A, true)}, -1, 0},
        {"W is up", {key(SDL_SCANCODE_W, true)}, 0, 1},
        {"Down", {key(SDL_SCANCODE_DOWN, true)}, 0, -1},
        {"Left and Right cancel", {key(SDL_SCANCODE_LEFT, true), key(SDL_SCANCODE_RIGHT, true)}, 0, 0},
        {"Left and A count once", {key(SDL_SCANCODE_LEFT, true), key(SDL_SCANCODE_A, true)}, -1, 0},
        {"diagonal", {key(SDL_SCANCODE_D, true), key(SDL_SCANCODE_S, true)}, 1, -1},
        {"d-pad", {padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true), padButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true)},
         -1, 1},
        {"stick inside the dead zone", {padAxis(SDL_CONTROLLER_AXIS_LEFTX, 5000)}, 0, 0},
        {"stick full right", {padAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767)}, 1, 0},
        {"stick full up (SDL y is down)", {padAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768)}, 0, 1},
        {"stick at 60% rescales past the dead zone", {padAxis(SDL_CONTROLLER_AXIS_LEFTX, 19660)}, 0.5f, 0},
        {"key and opposite stick", {key(SDL_SCANCODE_RIGHT, true), padAxis(SDL_CONTROLLER_AXIS_LEFTX, -32767)}, 0,
         0},
        // Like a button, a press and release between two samples is seen for one sample.
        {"pressed and released", {key(SDL_SCANCODE_UP, true), key(SDL_SCANCODE_UP, false)}, 0, 1},
    };
    for (const Case& c : cases) {
        Input input;
        for (const SDL_Event& e : c.events) input.handleEvent(e);
        input.sample(1);
        // The tolerance is needed because 19660 / 32767 falls a little short of 0.6, so the result
        // is not exactly 0.5.
        EXPECT_NEAR(input.getAxis("Horizontal"), c.horizontal, 1e-3f) << c.what;
        EXPECT_NEAR(input.getAxis("Vertical"), c.vertical, 1e-3f) << c.what;
    }
}

using InputTouches = InputFixture;

TEST_F(InputTouches, PhasesAcrossFramesInLogicalCoordinates)
{
    // A window twice the logical size: the renderer's mapping halves window coordinates.
    input.setWindowSize({2560, 1440});
    input.setViewMapping([](Vec2 p) { return p * 0.5f; });

    // Finger positions are fractions of the window, scaled by its size first and mapped
    // afterwards: 0.5 * 2560 = 1280, halved to 640, and 0.25 * 1440 = 360, halved to 180.
    send({finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)});
    step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, 7);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(0).position, (Vec2{640, 180}));
    EXPECT_EQ(input.touch(0).delta, Vec2{});
    EXPECT_EQ(input.pointerPosition(), (Vec2{640, 180}));

    step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);

    // Two motions in one gap become one Moved frame. Only the last position is reported, and the
    // delta runs from the previous frame: 960 - 640 = 320 and 360 - 180 = 180.
    send({finger(SDL_FINGERMOTION, 7, 0.5f, 0.3f), finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f)});
    step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(0).position, (Vec2{960, 360}));
    EXPECT_EQ(input.touch(0).delta, (Vec2{320, 180})) << "delta covers the whole sample";

    // A lifted finger stays in the list for one more frame as Ended, so the game can see where it
    // went up, and is gone in the next.
    send({finger(SDL_FINGERUP, 7, 0.75f, 0.5f)});
    step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.getButtonUp("Fire1"));

    step();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTouches, MouseIsTouchMinusOneAndItsTouchEchoesAreIgnored)
{
    // The shift of 10 shows in positions, where 100 becomes 110, but not in deltas: 130 - 110 =
    // 20, the same as the raw movement.
    input.setViewMapping([](Vec2 p) { return p + Vec2{10, 0}; });
    send({mouseMotion(100, 50), mouseButton(true, 100, 50)});
    step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, kMouseFinger);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.pointerPosition(), (Vec2{110, 50}));

    send({mouseMotion(120, 60)});
    step();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.touch(0).delta, (Vec2{20, 10}));

    // SDL's mirrors (a touch seen as the mouse, the mouse seen as a touch) and other buttons.
    send({mouseButton(false, 120, 60, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID), mouseButton(false, 120, 60, SDL_BUTTON_RIGHT)});
    // Had the mirrored release counted, Fire1 would go up; had the mirrored finger counted, there
    // would be a second touch. The right button's release must not end the left button's touch
    // either.
    step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(input.getButton("Fire1"));
}

TEST_F(InputTouches, TapWithinOneSampleBeginsThenEnds)
{
    // Down and up arrive together but never share a frame: the first sample reports Began, and the
    // end waits for the second.
    send({finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f), finger(SDL_FINGERMOTION, 2, 0.2f, 0.1f),
          finger(SDL_FINGERUP, 2, 0.2f, 0.1f)});
    step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    step();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTouches, InjectedCancel)
{
    input.injectTouch(TouchAction::Down, {5, 5}, 11);
    step();
    // A cancel ends the touch with its own phase, so the game can tell it from a finger lifted on
    // purpose, yet it lets go of Fire1 just the same.
    input.injectTouch(TouchAction::Cancel, {6, 5}, 11);
    step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(input.getButton("Fire1"));
}

using ScriptedInput = InputFixture;

TEST_F(ScriptedInput, TapKeyAndClickSpanTwoFrames)
{
    // One call queues both the press and the release. The usual spreading over frames does the
    // rest, so the script needs no second call.
    input.scriptTap({100, 200});
    step();
    EXPECT_EQ(flags("Fire1"), "hd-");
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, kScriptFinger);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(0).position, (Vec2{100, 200}));
    step();
    EXPECT_EQ(flags("Fire1"), "--u");
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    step();
    EXPECT_EQ(flags("Fire1"), "---");
    EXPECT_EQ(input.touchCount(), 0);

    input.scriptKey("fire2");
    step();
    EXPECT_EQ(flags("Fire2"), "hd-");
    // A scripted key presses the named button alone, without the touch and Fire1 that come with a
    // tap.
    EXPECT_EQ(flags("Fire1"), "---");
    step();
    EXPECT_EQ(flags("Fire2"), "--u");

    // Unlike a tap, a click acts as the mouse: the touch carries the mouse's finger id.
    input.scriptClick({640, 360});
    step();
    EXPECT_EQ(input.pointerPosition(), (Vec2{640, 360}));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, kMouseFinger);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    step();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
}

TEST_F(ScriptedInput, BackToBackTapsAreEachSeen)
{
    input.scriptTap({1, 1});
    step();
    // Queued while the first tap's release is still waiting. The second press must line up behind
    // that release, otherwise the two taps would melt into one long press.
    input.scriptTap({2, 2});
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        step();
        seen.push_back(flags("Fire1"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"--u", "hd-", "--u", "---"}));
}

TEST_F(ScriptedInput, TapLeavesAHeldMouseAlone)
{
    send({mouseButton(true, 10, 10)});
    step();
    // Three steps give the tap time to begin, end and leave the list. The mouse's touch must then
    // be the only one left, still at its own position, with Fire1 held by it.
    input.scriptTap({500, 500});
    step();
    step();
    step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).fingerId, kMouseFinger);
    EXPECT_EQ(input.touch(0).position, (Vec2{10, 10}));
    EXPECT_TRUE(input.getButton("Fire1"));
}

TEST_F(ScriptedInput, InjectedButtonHoldsUntilReleased)
{
    // Sends a single change and no matching release, unlike scriptKey, so the button stays held
    // until the second call.
    input.injectButton("menu", true);
    step();
    step();
    EXPECT_EQ(flags("menu"), "h--");
    input.injectButton("menu", false);
    step();
    EXPECT_EQ(flags("menu"), "--u");
}

using AppEvents = InputFixture;

TEST_F(AppEvents, ReachCallbacksDuringSampleOnlyOnChange)
{
    std::vector<std::string> calls;
    input.onFocus([&](bool f) { calls.push_back(f ? "focus" : "blur"); });
    input.onPause([&](bool p) { calls.push_back(p ? "pause" : "resume"); });

    send({window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_TRUE(calls.empty()) << "callbacks run in the input phase, not inside event polling";
    step();
    // The window is restored twice but resume is expected once: a repeat of the current state does
    // not reach the callback.
    send({window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    step();
    // The order across both callbacks follows the order of the events, including those delivered
    // in the same sample.
    EXPECT_EQ(calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    EXPECT_FALSE(input.quitRequested());
    // Injected app events wait for the sample like SDL's own; quit is a state to be polled here,
    // not a callback.
    input.injectApp(AppEvent::Quit);
    step();
    EXPECT_TRUE(input.quitRequested());
}

TEST_F(AppEvents, WindowCloseRequestsQuit)
{
    send({quit()});
    step();
    EXPECT_TRUE(input.quitRequested());
}

} // namespace
