/*
 * Checks when a scenery object stays active, where it is placed and how it sways. The tests share
 * a marker object and a player whose height feeds the decision to stay. A setup callback fixes the
 * fields of a new object, then frames lets time pass before positions are read. Setting both ends
 * of a range to one value leaves the draw no choice, so the expected places can be exact.
 */
#include "world/CourseFixture.hpp"
#include "world/ScenerySupport.hpp"

#include "world/randomPositionBjp.hpp"

namespace world_test {
namespace {

using platform::Vec3;

class randomPositionBjpTest : public CourseTest {
protected:
    // Sits at {6, 1, 0}, away from every place the tests pass to scenery, so a position measured
    // from the marker can't be confused with one measured from the object's own place.
    platform::SceneObject& rightMarker = [this]() -> platform::SceneObject& {
        auto& m = world.createObject("cloudrightE");
        m.setPosition({6, 1, 0});
        return m;
    }();
    platform::SceneObject& playerCube = player({0, -1, 0});

    randomPositionBjp& scenery(const std::string& name, auto setUp, Vec3 at = {})
    {
        return sceneryOn<randomPositionBjp>(world, name, setUp, at);
    }
    // Always kept, so that the placement runs.
    static void kept(randomPositionBjp& r) { r.randomrate3ran = 1; }
};

struct OddsCase {
    const char* name;
    float playerY;
    float band1, band2;
    int odds;
};

class randomPositionBjpOdds : public randomPositionBjpTest, public ::testing::WithParamInterface<OddsCase> {};

// Each object keeps itself exactly when its draw from [0, odds) is 0.
TEST_P(randomPositionBjpOdds, TheHeightChoosesTheOdds)
{
    const OddsCase& c = GetParam();
    playerCube.setPosition({0, c.playerY, 0});
    int keptCount = 0;
    for (int i = 0; i < 40; ++i) {
        // The prediction has to be taken before the object exists, because creating it uses up the
        // draw that is being predicted.
        const bool expectKept = ahead(world).range(0, c.odds) == 0;
        randomPositionBjp& r = scenery("tree", [&](randomPositionBjp& b) {
            b.randomrateAlti1 = c.band1;
            b.randomrateAlti2 = c.band2;
        }, {1, 2, 0});
        EXPECT_FLOAT_EQ(r.alti, c.playerY);
        EXPECT_EQ(r.object().activeSelf(), expectKept) << "object " << i;
        if (!expectKept) {
            EXPECT_EQ(r.orpo, (Vec3{1, 2, 0}));
        }
        keptCount += expectKept;
    }
    // Guards against a run in which only one outcome occurred and the comparison above proved
    // little. Even at one in five, 40 objects all miss with a chance of 0.8^40, about 0.0001.
    EXPECT_GT(keptCount, 0);
    EXPECT_LT(keptCount, 40);
}

INSTANTIATE_TEST_SUITE_P(Bands, randomPositionBjpOdds,
                         ::testing::Values(OddsCase{"DefaultBandsAboveMinusTenOneInThree", -1, -10, -10, 3},
                                           OddsCase{"AtTheTopOfBandOne", -2, -2, 1, 5},
                                           OddsCase{"InBandTwo", 0.5f, -2, 1, 4},
                                           OddsCase{"AboveBandTwo", 1.5f, -2, 1, 3}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(randomPositionBjpTest, ReadyObHidesBelowItsHeightWhateverTheDraw)
{
    randomPositionBjp& low = scenery("balloon", [](randomPositionBjp& r) {
        // Odds of 1 leave 0 as the only draw, so an inactive object here is due to readyOb and
        // altitudeNb: -1 is below 0 and hides it, 0.5 is above and doesn't.
        kept(r);
        r.readyOb = true;
        r.altitudeNb = 0;
    });
    EXPECT_FALSE(low.object().activeSelf());
    playerCube.setPosition({0, 0.5f, 0});
    randomPositionBjp& high = scenery("balloon", [](randomPositionBjp& r) {
        kept(r);
        r.readyOb = true;
        r.altitudeNb = 0;
    });
    EXPECT_TRUE(high.object().activeSelf());
}

struct PlaceCase {
    const char* name;
    const char* objectName;
    bool randomPosi;
    Vec3 expected;
};

class randomPositionBjpPlace : public randomPositionBjpTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(randomPositionBjpPlace, ThePlacementFollowsTheNameAndRandomPosi)
{
    const PlaceCase& c = GetParam();
    randomPositionBjp& r = scenery(c.objectName, [&](randomPositionBjp& b) {
        kept(b);
        b.RandomPosi = c.randomPosi;
        // The offset is always {1, -0.5, 2}. Added to the object's own {3, -1, 0} it gives {4,
        // -1.5, 2}, added to the marker's {6, 1, 0} it gives {7, 0.5, 2}. The name hill12 takes
        // precedence over RandomPosi.
        b.xs = b.xe = 1;
        b.ys = b.ye = -0.5f;
        b.zs = b.ze = 2;
    }, {3, -1, 0});
    frames(1);
    EXPECT_EQ(r.object().position(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Names, randomPositionBjpPlace,
                         ::testing::Values(PlaceCase{"Hill12AroundItsOwnPlace", "hill12", false, {4, -1.5f, 2}},
                                           PlaceCase{"Hill12EvenWithRandomPosi", "hill12", true, {4, -1.5f, 2}},
                                           PlaceCase{"RandomPosiAtTheMarker", "cloud", true, {7, 0.5f, 2}},
                                           PlaceCase{"OtherwiseWhereItIs", "cloud", false, {3, -1, 0}}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(randomPositionBjpTest, TheSwayGoesFourUnitsEachWayAndRestsTwoSecondsAtTheEnds)
{
    randomPositionBjp& r = scenery("kite", [](randomPositionBjp& b) {
        kept(b);
        b.randomMotion = true;
        b.xs = b.xe = b.ys = b.ye = b.zs = b.ze = 0;
    }, {10, 0, 0});
    frames(1);
    // With pp still 0 the first step finds x beyond 4 and rests at once; pp
    // is set after that first step.
    EXPECT_FLOAT_EQ(r.pp, 10);
    // The frame counts bracket the phases: 96 frames in all are still rest, 156 fall within the
    // way left, and 196 are past its end but inside the next rest, which still holds at 246.
    frames(95);
    EXPECT_FLOAT_EQ(r.object().position().x, 10) << "resting";
    frames(60);
    EXPECT_LT(r.object().position().x, 10.0f);
    EXPECT_GT(r.object().position().x, 6.0f);
    frames(40);
    EXPECT_LT(r.object().position().x, 6.0f) << "just past pp - 4";
    // The turn is noticed only after a step has crossed 6, so x may overshoot by up to one step;
    // the extra 0.001 allows for rounding summed over many steps.
    EXPECT_GT(r.object().position().x, 6.0f - randomPositionBjp::swayStep - 1e-3f);
    EXPECT_NEAR(r.object().position().z, r.object().position().x - 10, 1e-3f) << "z sways with x";
    const float left = r.object().position().x;
    frames(50);
    EXPECT_FLOAT_EQ(r.object().position().x, left) << "resting at the left end";
}

TEST_F(randomPositionBjpTest, PlacingAgainKeepsOneSway)
{
    randomPositionBjp& r = scenery("kite", [](randomPositionBjp& b) {
        kept(b);
        b.randomMotion = true;
        b.xs = b.xe = b.ys = b.ye = b.zs = b.ze = 0;
    }, {-3, 0, 0});
    // Starting at -3 keeps x within 4 of the initial pp of 0, so the sway moves at once instead of
    // resting. A second sway left running by placement would cover 20 steps in these ten frames,
    // not 10.
    frames(1);
    r.placement();
    const float x = r.object().position().x;
    frames(10);
    EXPECT_NEAR(r.object().position().x - x, 10 * randomPositionBjp::swayStep, 1e-4f);
}

} // namespace
} // namespace world_test
