/*
 * Checks how ranScaleNgo drifts an object, varies its size and recycles it at an end marker. The
 * fields are set first, creation and the first frame finish the set-up, and a trigger report made
 * by hand then starts a wait of up to a second, after which the object returns to the right or is
 * destroyed. Sizes and waits are random, so the tests copy the world's generator and make the same
 * draws in the same order; a copy is valid only if taken just before the draws it predicts.
 */
#include "world/CourseFixture.hpp"
#include "world/ScenerySupport.hpp"

#include "world/randomPositionBjp.hpp"
#include "world/ranScaleNgo.hpp"

namespace world_test {
namespace {

using platform::Vec3;

class ranScaleNgoTest : public CourseTest {
protected:
    platform::SceneObject& rightMarker = [this]() -> platform::SceneObject& {
        auto& m = world.createObject("cloudrightE");
        // Recycling measures from this x of 6.
        m.setPosition({6, 1, 0});
        return m;
    }();
    platform::SceneObject& endCloud = world.createObject("endCloud");

    ranScaleNgo& cloud(auto setUp, Vec3 at = {0, 1, 0}) { return sceneryOn<ranScaleNgo>(world, "cloud", setUp, at); }
};

// Without ransp the speed is to minus from: 1 and 3 give 2, while 3 and 1 give -2. With ransp it
// is drawn between the two, so equal ends fix it.
struct DriftCase {
    const char* name;
    bool ransp;
    float from, to;
    float turnDeg;
    float perSecondX;  // along world x
};

class ranScaleNgoDrift : public ranScaleNgoTest, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(ranScaleNgoDrift, DriftsAlongItsOwnXAtTheSpeedInUse)
{
    const DriftCase& c = GetParam();
    ranScaleNgo& drift = cloud([&](ranScaleNgo& r) {
        r.ransp = c.ransp;
        r.ranspxS = c.from;
        r.ranspxE = c.to;
        r.object().setEulerAngles({0, 0, c.turnDeg});
    });
    // 50 frames of 0.02 s make one second, and the object began at x 0, so the x reached equals
    // the speed.
    frames(50);
    EXPECT_NEAR(drift.object().position().x, c.perSecondX, 1e-3f);
    EXPECT_NEAR(drift.object().position().y, 1, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ranScaleNgoDrift,
                         ::testing::Values(DriftCase{"RangeWidthWhenNotRandom", false, 1, 3, 0, 2},
                                           DriftCase{"RangeWidthGoesLeftWhenReversed", false, 3, 1, 0, -2},
                                           DriftCase{"RandomFromAOnePointRange", true, -1.5f, -1.5f, 0, -1.5f},
                                           DriftCase{"TurnedObjectDriftsItsOwnWay", false, 1, 3, 180, -2}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(ranScaleNgoTest, TheSizeChangeIsDrawnWithinItsRangesOnTopOfTheScaleItBeganWith)
{
    // Copied before the object exists, because its creation and first frame use up the draws.
    platform::Random next = ahead(world);
    ranScaleNgo& drift = cloud([](ranScaleNgo& r) {
        r.object().setLocalScale({2, 2, 1});
        r.ranxS = 0.5f;
        r.ranxE = -0.5f;
        r.ranyS = 0;
        r.ranyE = 1;
    });
    frames(1);
    // x is drawn before y; swapping these two lines would predict the wrong sizes.
    const float x = next.range(0.5f, -0.5f);
    const float y = next.range(0.0f, 1.0f);
    EXPECT_EQ(drift.orsize, (Vec3{2, 2, 1}));
    EXPECT_FLOAT_EQ(drift.ranx, x);
    EXPECT_FLOAT_EQ(drift.rany, y);
    EXPECT_EQ(drift.object().localScale(), (Vec3{2 + x, 2 + y, 1}));

    // Ranges this far from 0 would show in the scale if ransize did not switch the change off.
    ranScaleNgo& fixed = cloud([](ranScaleNgo& r) {
        r.ransize = false;
        r.ranxS = 5;
        r.ranxE = 6;
    });
    frames(1);
    EXPECT_EQ(fixed.object().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(ranScaleNgoTest, ReachingTheEndRecyclesOnTheRightAfterARandomWaitWithAFreshSize)
{
    ranScaleNgo& drift = cloud([](ranScaleNgo& r) {
        r.moredist = 0.5f;
        r.ranxS = 0;
        r.ranxE = 1;
    }, {-4, 1.2f, 3});
    frames(1);
    EXPECT_FLOAT_EQ(drift.cloudrightE, 6);
    // Copied after the first frame has made its own draws. The wait comes next, and the fresh size
    // follows it.
    platform::Random next = ahead(world);
    const float wait = next.range(0.0f, 1.0f);
    const float freshX = next.range(0.0f, 1.0f);
    drift.onTriggerBegin(reportOf(endCloud));
    // Rounded down to stay inside the wait: 0.37 s gives 18 frames, or 0.36 s, and the two frames
    // added below reach 0.40 s.
    const int waitFrames = static_cast<int>(wait / 0.02f);
    frames(waitFrames);
    EXPECT_FLOAT_EQ(drift.object().position().x, -4) << "still waiting";
    frames(2);
    // x is the marker's 6 plus moredist of 0.5; the height and depth are kept.
    EXPECT_EQ(drift.object().position(), (Vec3{6.5f, 1.2f, 3}));
    EXPECT_FLOAT_EQ(drift.ranx, freshX);
}

TEST_F(ranScaleNgoTest, OnlyTheEndMarkersRecycle)
{
    auto& gate = world.createObject("cloudGate");
    auto& other = world.createObject("bush");
    ranScaleNgo& drift = cloud([&](ranScaleNgo& r) { r.colObj = gate.ref(); }, {-4, 1, 0});
    frames(1);
    drift.onTriggerBegin(reportOf(other));
    EXPECT_FALSE(drift.isSequenceRunning("recycle"));
    drift.onTriggerBegin(reportOf(gate));
    EXPECT_TRUE(drift.isSequenceRunning("recycle")) << "an object named like colObj ends the drift too";
}

TEST_F(ranScaleNgoTest, EndCreDestroysWithinOneSecondOfTheEnd)
{
    ranScaleNgo& drift = cloud([](ranScaleNgo& r) { r.endCre = true; });
    frames(1);
    // Turns false once the object is destroyed, whereas drift must not be used after that.
    platform::Ref<platform::SceneObject> gone = drift.object().ref();
    const float wait = ahead(world).range(0.0f, 1.0f);
    drift.onTriggerBegin(reportOf(endCloud));
    frames(static_cast<int>(wait / 0.02f));
    EXPECT_TRUE(gone);
    frames(2);
    EXPECT_FALSE(gone);
}

TEST_F(ranScaleNgoTest, TheGroundMarkerLiftsTheObjectAndSetsItUpAgain)
{
    ranScaleNgo& drift = cloud([](ranScaleNgo& r) {
        r.ranyS = 0;
        r.ranyE = 1;
    }, {2, 1, 0});
    frames(1);
    auto& ground = world.createObject("delNcreGround");
    const float freshY = [&] {
        platform::Random next = ahead(world);
        // The x size is drawn first, so its draw from 0 to 0 is spent here to bring the copy to
        // the y draw.
        next.range(0.0f, 0.0f);
        return next.range(0.0f, 1.0f);
    }();
    const Vec3 at = drift.object().position();
    drift.onTriggerBegin(reportOf(ground));
    // Lifted by 120, from y 1 to 121, and put at depth 20 within the report itself, with no wait
    // and no frame between.
    EXPECT_EQ(drift.object().position(), (Vec3{at.x, at.y + 120, 20}));
    EXPECT_FLOAT_EQ(drift.rany, freshY);
}

TEST_F(ranScaleNgoTest, WithRanpoARecyclePlacesTheObjectAgain)
{
    // Built without the helper because two behaviours need their fields set before the object is
    // activated.
    auto& o = world.createObject("cloud");
    o.setActive(false);
    o.setPosition({-4, 1, 0});
    auto& drift = o.add<ranScaleNgo>();
    drift.ranpo = true;
    auto& place = o.add<randomPositionBjp>();
    place.randomrate3ran = 1;  // always kept
    place.RandomPosi = true;
    // Ranges of a single point make the placement predictable: x is the marker's 6 plus 1, and y
    // is 1 less 0.5.
    place.xs = place.xe = 1;
    place.ys = place.ye = -0.5f;
    place.zs = place.ze = 0;
    o.setActive(true);
    frames(1);
    EXPECT_EQ(o.position(), (Vec3{7, 0.5f, 0}));
    o.setPosition({-4, 1, 0});
    drift.onTriggerBegin(reportOf(endCloud));
    // 51 frames are 1.02 s, just past the longest wait of one second. A recycle alone keeps the
    // height of 1, so the 0.5 comes from the placement.
    frames(51);
    EXPECT_EQ(o.position(), (Vec3{7, 0.5f, 0})) << "the placement moved it after the recycle";
}

} // namespace
} // namespace world_test
