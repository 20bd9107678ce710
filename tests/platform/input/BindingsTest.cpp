/*
 * Checks how actions are tied to keys and pad buttons: rebinding, the refusals that protect some
 * actions, and the saved text. Each case starts from a freshly built Bindings, so the expected
 * lists lean on the default layout. A rebind gives back an empty result when it goes through, and
 * otherwise a refusal naming the action that would have lost its last control.
 */
#include "platform/input/Bindings.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace platform;

namespace {

Control key(SDL_Scancode code) { return {ControlDevice::Key, code}; }
Control pad(SDL_GameControllerButton button) { return {ControlDevice::Pad, button}; }

} // namespace

TEST(Bindings, RebindingReplacesTheActionsControlsAndTakesItFromActionsLiveAtTheSameTime)
{
    Bindings b;
    // Return starts out on Fire2, so giving it to Back leaves Fire2 with Keypad Enter alone.
    EXPECT_FALSE(b.rebind(Button::Back, key(SDL_SCANCODE_RETURN)));
    EXPECT_EQ(b.controls(Button::Back, ControlDevice::Key), std::vector{key(SDL_SCANCODE_RETURN)});
    EXPECT_EQ(b.controls(Button::Fire2, ControlDevice::Key), std::vector{key(SDL_SCANCODE_KP_ENTER)});
    EXPECT_EQ(b.controls(Button::Back, ControlDevice::Pad).size(), 2u) << "the other device is untouched";

    EXPECT_FALSE(b.rebind(Button::Fire1, pad(SDL_CONTROLLER_BUTTON_X)));
    EXPECT_EQ(b.controls(Button::Fire2, ControlDevice::Pad), std::vector{pad(SDL_CONTROLLER_BUTTON_A)})
        << "the tap is read in play only: confirm keeps A";
    // Both actions are live in play, yet X stays on Fire3 as well: sharing a control is allowed
    // for this pair.
    EXPECT_EQ(b.buttonsOf(pad(SDL_CONTROLLER_BUTTON_X)), (std::vector{Button::Fire1, Button::Fire3}));

    EXPECT_FALSE(b.rebind(Button::Menu, key(SDL_SCANCODE_SPACE)));
    EXPECT_TRUE(b.controls(Button::Fire1, ControlDevice::Key).empty()) << "pause is live in play too";
}

TEST(Bindings, ConfirmAndBackAreNeverLeftUnbound)
{
    struct Case {
        const char* what;
        Button button;
        Control control;
        Button unbound;
    };
    const Case cases[] = {
        {"back to A, confirm's only pad button", Button::Back, pad(SDL_CONTROLLER_BUTTON_A), Button::Fire2},
        {"the pause to B and to Back in turn", Button::Menu, pad(SDL_CONTROLLER_BUTTON_B), Button::Back},
        {"confirm to Escape", Button::Fire2, key(SDL_SCANCODE_ESCAPE), Button::Back},
    };
    for (const Case& c : cases) {
        Bindings b;
        // Back starts with two pad buttons, B and Back. This first rebind takes one, so the next
        // would take the last and must be refused.
        if (c.button == Button::Menu) ASSERT_FALSE(b.rebind(Button::Menu, pad(SDL_CONTROLLER_BUTTON_BACK)));
        const Bindings before = b;
        auto refused = b.rebind(c.button, c.control);
        ASSERT_TRUE(refused) << c.what;
        EXPECT_EQ(refused->unbound, c.unbound) << c.what;
        EXPECT_EQ(b, before) << c.what << ": nothing changed";
    }
}

TEST(Bindings, TheSavedTextRoundTripsAndBadTextChangesNothing)
{
    Bindings b;
    EXPECT_EQ(b.text(Button::Fire2, ControlDevice::Key), R"(["Return","Keypad Enter"])");
    EXPECT_EQ(b.text(Button::Back, ControlDevice::Pad), R"(["pad:b","pad:back"])");
    // The second key is the comma itself, so the list cannot be read by splitting at commas.
    ASSERT_TRUE(b.setFromText(Button::Up, ControlDevice::Key, R"(["I", ","])"));
    EXPECT_EQ(b.controls(Button::Up, ControlDevice::Key), (std::vector{key(SDL_SCANCODE_I), key(SDL_SCANCODE_COMMA)}));
    const Bindings before = b;
    for (const char* bad : {"Return", R"(["Nonsense"])", R"(["pad:a"])", R"([1])", "[]"}) {
        EXPECT_FALSE(b.setFromText(Button::Fire2, ControlDevice::Key, bad)) << bad;
    }
    EXPECT_EQ(b, before);
    EXPECT_TRUE(b.setFromText(Button::Fullscreen, ControlDevice::Key, "[]")) << "an action that may be unbound";
}
