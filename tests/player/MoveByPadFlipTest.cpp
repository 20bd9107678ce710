// Taps, flights and landings of the player controller at the base time scale.

#include "player/PlayerFixture.hpp"

#include "platform/input/SdlEvents.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiImage.hpp"

using namespace platform;
using player_test::PlayerTest;
using player_test::kScale;

namespace {

struct Surface {
    const char* name;
    bool startOnCeiling;
};

class FlipTest : public PlayerTest, public ::testing::WithParamInterface<Surface> {};

// A 200 x 200 button at the centre of the screen (640, 360).
void centreButton(World& world, SceneObject& canvas)
{
    auto& button = world.createObject("button", &canvas);
    button.add<RectTransform>().sizeDelta = {200, 200};
    button.add<UiImage>();
}

} // namespace

TEST_P(FlipTest, ATapFliesToTheOtherSurfaceLandsTurnedOverAndScoresOnce)
{
    const bool ceiling = GetParam().startOnCeiling;
    MoveByPad& player = makePlayer(ceiling);
    frames(3);
    ASSERT_TRUE(player.push);
    const float startY = player.object().position().y;

    tap();
    frames(2);  // the tap is sampled in the next frame
    EXPECT_FALSE(player.push);
    // About a quarter to a third of a second at 50 frames per second.
    const int flight = framesToLand(player);
    EXPECT_GE(flight, 12);
    EXPECT_LE(flight, 17);

    frames(5);  // settled: no bounce, no drift
    const float restY = player.object().position().y;
    frames(10);
    EXPECT_FLOAT_EQ(player.object().position().y, restY);
    EXPECT_GT(std::abs(restY - startY), 2.2f);  // across the nine free rows
    Body2D* body = player.object().get<Body2D>();
    EXPECT_EQ(body->velocity.y, 0);
    EXPECT_EQ(player.chaScale.y, ceiling ? kScale : -kScale);
    EXPECT_EQ(player.object().localScale().y, player.chaScale.y);
    EXPECT_EQ(body->gravityScale > 0, player.chaScale.y > 0);
    EXPECT_EQ(score->score, 1);
    EXPECT_EQ(score->previousScore, 1);  // the count-up ran
    for (auto* box : player.object().getAll<BoxCollider2D>()) {
        if (box->isTrigger) {
            EXPECT_FALSE(box->enabled());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSurfaces, FlipTest,
                         ::testing::Values(Surface{"floor", false}, Surface{"ceiling", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PlayerTest, TwoHurdleOverlapsBeginningInOneFrameAreOneLanding)
{
    MoveByPad& player = makePlayer();
    frames(2);
    auto& hurdle = world.createObject("tileA");
    hurdle.setTag("hurdle");
    Contact2D contact;
    contact.object = &hurdle;
    player.onTriggerBegin(contact);
    player.onTriggerBegin(contact);
    EXPECT_EQ(score->score, 1);
    EXPECT_EQ(player.chaScale.y, -kScale);
    frames();  // landings are accepted again after the end of that frame
    player.onTriggerBegin(contact);
    EXPECT_EQ(score->score, 2);
    EXPECT_EQ(player.chaScale.y, kScale);
}

TEST_F(PlayerTest, OverlapsWithOtherTagsAreNoLanding)
{
    MoveByPad& player = makePlayer();
    frames(2);
    auto& other = world.createObject("coin");
    Contact2D contact;
    contact.object = &other;
    player.onTriggerBegin(contact);
    EXPECT_EQ(score->score, 0);
    EXPECT_EQ(player.chaScale.y, kScale);
}

TEST_F(PlayerTest, APressOverAUiElementIsNoTap)
{
    MoveByPad& player = makePlayer();
    centreButton(world, canvas);
    frames(2);

    inputSystem.input().scriptClick({640, 360});  // the centre of the button
    frames(3);
    EXPECT_TRUE(player.push);
    EXPECT_GT(player.object().get<Body2D>()->gravityScale, 0);

    inputSystem.input().scriptClick({100, 100});
    frames(3);
    EXPECT_FALSE(player.push);
}

// Space comes down in the frame a finger lands on a button: the engine hands
// the keyboard's press on (it is no tap of that finger), and the controller
// itself must see that the pointer is over the UI.
TEST_F(PlayerTest, SpaceWhileAFingerHoldsAUiElementIsNoTap)
{
    MoveByPad& player = makePlayer();
    centreButton(world, canvas);
    frames(2);

    Input& input = inputSystem.input();
    input.injectTouch(TouchAction::Down, {640, 360});
    input.handleEvent(sdl_events::key(SDL_SCANCODE_SPACE, true));
    frames();
    input.handleEvent(sdl_events::key(SDL_SCANCODE_SPACE, false));
    frames(3);
    EXPECT_TRUE(player.push);
    EXPECT_GT(player.object().get<Body2D>()->gravityScale, 0);

    input.injectTouch(TouchAction::Up, {640, 360});
    frames();
    input.handleEvent(sdl_events::key(SDL_SCANCODE_SPACE, true));
    frames();
    input.handleEvent(sdl_events::key(SDL_SCANCODE_SPACE, false));
    frames(3);
    EXPECT_FALSE(player.push) << "with the finger lifted Space flips";
}

TEST_F(PlayerTest, ATapInFlightWithoutAWingDoesNothing)
{
    MoveByPad& player = makePlayer();
    frames(2);
    tap();
    frames(4);
    const float gravity = player.object().get<Body2D>()->gravityScale;
    tap();
    frames(2);
    EXPECT_EQ(player.object().get<Body2D>()->gravityScale, gravity);
    EXPECT_EQ(player.chaScale.y, kScale);
}

TEST_F(PlayerTest, TheWingGivesOneReversalInFlightAndIsResetByTheLanding)
{
    MoveByPad& player = makePlayer();
    SceneObject* wing = player.object().findChild("itms/2");
    wing->setActive(true);
    wing->setLocalScale({0.5f, 0.5f, 1});
    frames(2);
    ASSERT_EQ(player.wing.get(), wing);

    tap();
    frames(4);
    Body2D* body = player.object().get<Body2D>();
    ASSERT_LT(body->gravityScale, 0);  // rising
    tap();
    frames(2);
    EXPECT_TRUE(player.usewing);
    EXPECT_FLOAT_EQ(wing->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(wing->localScale().y, 0.5f);
    EXPECT_EQ(player.chaScale.y, -kScale);  // turned over in mid-air
    EXPECT_GT(body->gravityScale, 0);     // falling back

    tap();  // the wing is used for this flight
    frames(2);
    EXPECT_GT(body->gravityScale, 0);

    ASSERT_GT(framesToLand(player), 0);
    EXPECT_EQ(player.chaScale.y, kScale);  // back on the floor, upright
    EXPECT_FALSE(player.usewing);
    EXPECT_FLOAT_EQ(wing->localScale().x, 0.5f);
    EXPECT_EQ(score->score, 1);
}
