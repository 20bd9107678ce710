// The launcher: who sets it off, the straight flights by direction with and
// without a timed end, the impulse mode, and a launch across the course.

#include "world/SpringFixture.hpp"

#include <cmath>

using namespace platform;
using player_test::kScale;
using world_test::SpringTest;

namespace {

// Tells whether all trigger boxes of the player are enabled. Solid boxes are ignored, and a player
// without trigger boxes counts as on. A new flyingPlayer starts with at least one off, so true
// after a touch means that the launcher enabled them.
bool triggersOn(MoveByPad& player)
{
    for (auto* box : player.object().getAll<BoxCollider2D>()) {
        if (box->isTrigger && !box->enabled()) return false;
    }
    return true;
}

// One launch in mid-air. Up and down decide the stance whatever it was before; sideways and
// slanted launches leave it alone.
struct Flight {
    const char* name;
    float degrees;
    bool headDown;    // in mid-air, coming from the ceiling
    float x, y;       // sprTrans after the launch with spspd 0.35
    float chaScaleY;
};

class LauncherFlightTest : public SpringTest, public ::testing::WithParamInterface<Flight> {};

} // namespace

TEST_P(LauncherFlightTest, AnUntimedFlightGoesByTheDirection)
{
    const Flight& c = GetParam();
    MoveByPad& player = flyingPlayer(c.headDown);
    // Near the floor or ceiling a landing could end the flight before it is read.
    player.object().setPosition({player.object().position().x, 0, 0});  // clear of both surfaces
    auto unit = springUnit<spring_vesk>({5, 0, 0}, c.degrees);
    flightOf(player).x = 0.2f;  // a flight in progress ends at the touch
    bodyOf(player).velocity = {0.1f, 0.1f};
    const int before = voices();

    unit.behaviour.onTriggerBegin(touchBy(player.object()));
    EXPECT_EQ(voices() - before, 1) << c.name;
    // The launch has two stages. The touch ends the old flight, stops the body, enables the
    // triggers and shows the pressed look; the new flight begins only when the wait is over. So x
    // is 0 here even in rows that expect 0.35 later.
    EXPECT_EQ(flightOf(player).x, 0) << c.name;
    EXPECT_EQ(bodyOf(player).velocity, Vec2{}) << c.name;
    EXPECT_TRUE(triggersOn(player)) << c.name;
    EXPECT_TRUE(unit.pressed.enabled()) << c.name;
    waitOutBounce();

    EXPECT_FALSE(unit.pressed.enabled()) << c.name;
    EXPECT_FLOAT_EQ(flightOf(player).x, c.x) << c.name;
    EXPECT_FLOAT_EQ(flightOf(player).y, c.y) << c.name;
    EXPECT_EQ(player.chaScale.y, c.chaScaleY) << c.name;
    // Sideways flights switch gravity off, or the player would sink away from a straight line.
    // Vertical ones aren't held to this.
    if (c.x != 0) {
        EXPECT_EQ(bodyOf(player).gravityScale, 0) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Directions, LauncherFlightTest,
    ::testing::Values(Flight{"up", 0, false, 0, 0.35f, kScale},
                      // Pointing down turns an upright character head-down...
                      Flight{"downTurnsHeadDown", 180, false, 0, -0.35f, -kScale},
                      Flight{"down", 180, true, 0, -0.35f, -kScale},
                      // ...and pointing up turns a head-down one upright.
                      Flight{"upTurnsUpright", 0, true, 0, 0.35f, kScale},
                      Flight{"left", 90, false, -0.35f, 0, kScale}, Flight{"right", -90, false, 0.35f, 0, kScale},
                      Flight{"slanted", 30, false, 0, 0, kScale}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SpringTest, AnUntimedSidewaysFlightKeepsGravityOffUntilSomethingEndsIt)
{
    MoveByPad& player = flyingPlayer();
    player.object().setPosition({player.object().position().x, 0, 0});  // mid-air, clear of both surfaces
    auto unit = springUnit<spring_vesk>({5, 0, 0}, -90);
    // So slow that 30 frames cover just 30 x 0.01 x 0.4 = 0.12 units, too little to reach anything
    // that would end the flight.
    unit.behaviour.spspd = 0.01f;
    unit.behaviour.onTriggerBegin(touchBy(player.object()));
    waitOutBounce();
    const float flightY = player.object().position().y;
    frames(30);
    EXPECT_EQ(bodyOf(player).gravityScale, 0);
    EXPECT_FLOAT_EQ(flightOf(player).x, 0.01f);
    EXPECT_NEAR(player.object().position().y, flightY, 1e-4);
}

TEST_F(SpringTest, ATimedFlightKeepsGravityAndEndsByItself)
{
    struct Case {
        const char* name;
        bool gScale0;
        float gravityDuringFlight;
    };
    for (const Case& c : {Case{"gravityOn", false, 0.15f}, Case{"gravityOff", true, 0}}) {
        MoveByPad& player = flyingPlayer();
        player.object().setPosition({player.object().position().x, 0, 0});
        auto unit = springUnit<spring_vesk>({5, 0, 0}, 90);
        unit.behaviour.spspd = 0.01f;
        // A delay above 0 makes the flight a timed one. In that mode gravity stays on unless
        // gScale0 asks for it to be off, whereas an untimed sideways flight always turns it off.
        unit.behaviour.delayzeroTlate = 0.2f;  // ten frames of real time
        unit.behaviour.gScale0 = c.gScale0;
        unit.behaviour.onTriggerBegin(touchBy(player.object()));
        waitOutBounce();
        EXPECT_FLOAT_EQ(flightOf(player).x, -0.01f) << c.name;
        EXPECT_FLOAT_EQ(bodyOf(player).gravityScale, c.gravityDuringFlight) << c.name;
        // Two frames more than the delay. Gravity has to be 0.15 afterwards in both cases, whether
        // it was on all the time or had to be restored.
        frames(12);
        EXPECT_EQ(flightOf(player).x, 0) << c.name;
        EXPECT_FLOAT_EQ(bodyOf(player).gravityScale, 0.15f) << c.name;
        EXPECT_TRUE(player.push) << c.name;
        world.destroy(player.object());
        world.destroy(unit.root);
        frames(1);
    }
}

TEST_F(SpringTest, TheImpulseModeThrowsThePlayerAndMayEndItsFlightFirst)
{
    struct Case {
        const char* name;
        bool zeroTlate;
        float xAfter;
    };
    for (const Case& c : {Case{"keepsFlight", false, 0.2f}, Case{"endsFlight", true, 0}}) {
        MoveByPad& player = flyingPlayer();
        auto unit = springUnit<spring_vesk>({5, 0, 0}, 0);
        unit.behaviour.useForce = true;
        unit.behaviour.jumpforce = 0.5f;
        unit.behaviour.jn = 2;
        unit.behaviour.zeroTlate = c.zeroTlate;
        unit.behaviour.onTriggerBegin(touchBy(player.object()));
        // Set before the touch it would prove nothing, since the touch itself ends a running
        // flight. Set now, it is still there when the wait ends, and zeroTlate alone decides
        // whether it survives the throw.
        flightOf(player).x = 0.2f;  // started after the touch, while the launcher is pressed
        frames(1);
        EXPECT_FLOAT_EQ(flightOf(player).x, c.xAfter) << c.name;
        // The impulse is 0.5 x 2 = 1 upwards.
        EXPECT_NEAR(bodyOf(player).velocity.y, 1, 0.07f) << c.name;  // less one physics step of gravity at most
        world.destroy(player.object());
        world.destroy(unit.root);
        frames(1);
    }
}

TEST_F(SpringTest, OnlyThePlayerSetsOffALauncher)
{
    MoveByPad& player = flyingPlayer();
    auto unit = springUnit<spring_vesk>({5, 0, 0}, 0);
    SceneObject& enemy = ball("enemy");
    const int before = voices();
    unit.behaviour.onTriggerBegin(touchBy(enemy));
    EXPECT_EQ(voices(), before);
    // Where the plain spring throws any body, the launcher doesn't even remember this collider, so
    // there is nothing to launch when the wait is over.
    EXPECT_FALSE(unit.behaviour.kk);
    EXPECT_FALSE(unit.pressed.enabled());
    EXPECT_FALSE(triggersOn(player));
    waitOutBounce();
    EXPECT_EQ(enemy.get<Body2D>()->velocity, Vec2{});
}

TEST_F(SpringTest, ALauncherSendsTheStandingPlayerToTheOtherSurfaceWhereItLands)
{
    for (bool fromCeiling : {false, true}) {
        SCOPED_TRACE(fromCeiling ? "from the ceiling" : "from the floor");
        MoveByPad& player = flyingPlayer(fromCeiling);
        // The launcher sits 0.05 off the surface the player stands on and faces away from it: 0
        // degrees on the floor, 180 on the ceiling.
        const float unitY = fromCeiling ? player_test::kCeilingBottom - 0.05f : player_test::kFloorTop + 0.05f;
        auto unit = springUnit<spring_vesk>({player_test::kStandX, unitY, 0}, fromCeiling ? 180.0f : 0.0f);
        // Landings are counted from here, because the score carries over from the first pass to
        // the second.
        const int landings = score->score;
        int flight = 0;
        // At 0.35 x 0.4 = 0.14 units a frame, 40 frames would cover 5.6 units, so reaching the
        // bound means that no landing was scored.
        for (; flight < 40 && score->score == landings; ++flight) frames();
        EXPECT_LT(flight, 40);
        EXPECT_TRUE(player.push);
        // Starting from the ceiling the player ends on the floor, upright and pulled down, so both
        // signs are positive; starting from the floor both are negative.
        EXPECT_EQ(player.chaScale.y > 0, fromCeiling) << "turned over on the other surface";
        EXPECT_EQ(bodyOf(player).gravityScale > 0, fromCeiling) << "pressed against it";
        EXPECT_GT(std::abs(player.object().position().y), 0.9f);
        EXPECT_EQ(flightOf(player).y, 0) << "the landing ended the flight";
        world.destroy(player.object());
        world.destroy(unit.root);
        frames(1);
    }
}
