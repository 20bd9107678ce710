// The spring flight on the player: sprgo by letter, the frame step, the timed
// end and the gravity restore of stop.

#include "world/SpringFixture.hpp"

#include <cmath>

using namespace platform;
using player_test::kScale;
using world_test::kFrameGameSeconds;
using world_test::SpringTest;

namespace {

// One row of the letter table. The letter x stands for input that names no direction: it leaves
// the flight at (0.1, 0.2), yet the speed, the body's velocity and chechok are still set as for
// the other letters.
struct Letter {
    const char* dr;
    float x, y;        // the flight after sprgo(dr, 0.3) from a flight of (0.1, 0.2)
    float chaScaleY;   // of a player standing on the floor
    float gravitySign; // of the body afterwards
};

class SprgoTest : public SpringTest, public ::testing::WithParamInterface<Letter> {};

} // namespace

TEST_P(SprgoTest, TheLetterSetsTheFlightAndStopsTheBody)
{
    const Letter& c = GetParam();
    MoveByPad& player = flyingPlayer();
    sprTrans& flight = flightOf(player);
    Body2D& body = bodyOf(player);
    // Everything sprgo should overwrite starts from a value it would not leave behind, so a
    // skipped assignment shows up in the checks.
    flight.x = 0.1f;
    flight.y = 0.2f;
    body.velocity = {0.3f, 0.4f};
    flight.fc->chechok = true;

    flight.sprgo(c.dr, 0.3f);

    EXPECT_FLOAT_EQ(flight.spd, 0.3f) << c.dr;
    EXPECT_FLOAT_EQ(flight.x, c.x) << c.dr;
    EXPECT_FLOAT_EQ(flight.y, c.y) << c.dr;
    EXPECT_EQ(body.velocity, Vec2{}) << c.dr;
    EXPECT_FALSE(flight.fc->chechok) << c.dr;
    // The stance is stored twice, in chaScale and in the object's local scale, and the two have to
    // agree. For u it is still upright here; the turn to head-down comes with the landing.
    EXPECT_EQ(player.chaScale.y, c.chaScaleY) << c.dr;
    EXPECT_EQ(player.object().localScale().y, c.chaScaleY) << c.dr;
    // Sign and size are checked apart: for u, -0.15 splits into -1 and 0.15.
    EXPECT_EQ(std::copysign(1.0f, body.gravityScale), c.gravitySign) << c.dr;
    EXPECT_FLOAT_EQ(std::fabs(body.gravityScale), 0.15f) << c.dr;
}

INSTANTIATE_TEST_SUITE_P(
    Letters, SprgoTest,
    ::testing::Values(Letter{"l", -0.3f, 0, kScale, 1}, Letter{"r", 0.3f, 0, kScale, 1},
                      // Upright and pulled up: the flight ends on the ceiling.
                      Letter{"u", 0, 0.3f, kScale, -1},
                      // Head-down and pulled down: the flight ends on the floor.
                      Letter{"d", 0, -0.3f, -kScale, 1}, Letter{"0", 0, 0, kScale, 1},
                      Letter{"x", 0.1f, 0.2f, kScale, 1}),
    [](const auto& param) { return std::string(param.param.dr); });

TEST_F(SpringTest, StoppingRestoresGravityOnlyWhenItWasOff)
{
    struct Case {
        const char* name;
        float gravityBefore;
        float gravityAfter;
    };
    // Gravity of 0 counts as off and becomes 0.15. The -0.15 of the second case must survive,
    // although the player is upright, because a stop may not reverse a pull that is already on.
    for (const Case& c : {Case{"off", 0, 0.15f}, Case{"on", -0.15f, -0.15f}}) {
        MoveByPad& player = flyingPlayer();
        bodyOf(player).gravityScale = c.gravityBefore;
        flightOf(player).x = 0.35f;
        flightOf(player).sprgo("0", 0);
        EXPECT_EQ(flightOf(player).x, 0) << c.name;
        EXPECT_FLOAT_EQ(bodyOf(player).gravityScale, c.gravityAfter) << c.name;
        // The frame lets the removal take effect before the next case creates its own player.
        world.destroy(player.object());
        frames(1);
    }
}

TEST_F(SpringTest, AFlightMovesThePlayerEveryFrameByItsGameTimeStep)
{
    MoveByPad& player = flyingPlayer();
    bodyOf(player).gravityScale = 0;
    const Vec3 start = player.object().position();
    flightOf(player).sprgo("r", 0.35f);
    frames(5);
    const Vec3 moved = player.object().position() - start;
    // At 0.4 game seconds a frame this is 5 x 0.35 x 0.4 = 0.7 units.
    EXPECT_NEAR(moved.x, 5 * 0.35f * kFrameGameSeconds, 0.002f);
    EXPECT_NEAR(moved.y, 0, 0.002f);
}

TEST_F(SpringTest, ATimedEndStopsTheFlightAfterItsRealSeconds)
{
    MoveByPad& player = flyingPlayer();
    sprTrans& flight = flightOf(player);
    bodyOf(player).gravityScale = 0;
    // Cleared beforehand, so that finding it true later shows that the timed end set it.
    player.push = false;
    flight.sprgo("l", 0.1f);
    flight.zttStop(0.1f);  // five frames of real time
    // The real delay is kept as game seconds: 0.1 x 20 = 2. At 0.4 a frame, four frames reach 1.6
    // and the flight goes on; seven reach 2.8 and it has ended.
    EXPECT_FLOAT_EQ(flight.stt, 2);
    frames(4);
    EXPECT_EQ(flight.x, -0.1f);
    EXPECT_FALSE(player.push);
    frames(3);
    EXPECT_EQ(flight.x, 0);
    EXPECT_TRUE(flight.fc->chechok);
    EXPECT_TRUE(player.push);
    EXPECT_FLOAT_EQ(bodyOf(player).gravityScale, 0.15f);  // gravity was off: restored
}

TEST_F(SpringTest, StopSetsGravityAgainstTheFlight)
{
    struct Case {
        const char* name;
        float y;
        bool headDown;
        float gravity;
    };
    // A negative scale pulls up, so a rising body goes on being pulled the way it flew. In the
    // first two rows the stance alone would give the opposite sign, which shows that y decides
    // first; only a level flight falls back on the stance.
    const Case cases[] = {{"rising", 0.3f, false, -0.15f},
                          {"falling", -0.3f, true, 0.15f},
                          {"levelUpright", 0, false, 0.15f},
                          {"levelHeadDown", 0, true, -0.15f}};
    for (const Case& c : cases) {
        MoveByPad& player = flyingPlayer(c.headDown);
        sprTrans& flight = flightOf(player);
        bodyOf(player).gravityScale = 0;
        flight.y = c.y;
        flight.startSequence("stop", 0.1f);  // 0.1 x 20 game seconds: five frames
        frames(4);
        EXPECT_EQ(bodyOf(player).gravityScale, 0) << c.name;
        frames(3);
        EXPECT_FLOAT_EQ(bodyOf(player).gravityScale, c.gravity) << c.name;
        world.destroy(player.object());
        frames(1);
    }
}

TEST_F(SpringTest, ALandingEndsTheFlight)
{
    MoveByPad& player = flyingPlayer();
    flightOf(player).sprgo("u", 0.35f);
    player.headTrg(1);
    player.push = false;
    // The bound of 40 frames keeps a flight that never lands from hanging the test; the assertion
    // after the loop then ends it before the landing is examined.
    for (int i = 0; i < 40 && !player.push; ++i) frames();
    ASSERT_TRUE(player.push);
    EXPECT_EQ(flightOf(player).y, 0);
    EXPECT_LT(player.chaScale.y, 0);  // head-down on the ceiling
    EXPECT_EQ(score->score, 1);
}
