/*
 * Checks the random scaling and the single spin of scenery objects. Each test sets flags and
 * ranges in the setup callback, lets frames pass and then reads the scale or the angular velocity.
 * Ranges with equal ends make the result exact, while the default ranges are tested by their
 * limits over repeated objects.
 */
#include "world/CourseFixture.hpp"
#include "world/ScenerySupport.hpp"

#include "world/sizeNrotate.hpp"

namespace world_test {
namespace {

using platform::Vec3;

using sizeNrotateTest = CourseTest;

struct SizeCase {
    const char* name;
    bool ratioSizeR, sizeR;
    Vec3 expected;
};

class sizeNrotateSize : public sizeNrotateTest, public ::testing::WithParamInterface<SizeCase> {};

// rx = 0.5, ry = -0.25, rz = 1 on a scale of 1.
TEST_P(sizeNrotateSize, TheFlagsAddTheDrawsInOrder)
{
    const SizeCase& c = GetParam();
    sizeNrotate& s = sceneryOn<sizeNrotate>(world, "bush", [&](sizeNrotate& b) {
        b.ratioSizeR = c.ratioSizeR;
        b.sizeR = c.sizeR;
        b.xs = b.xe = 0.5f;
        b.ys = b.ye = -0.25f;
    });
    frames(1);
    EXPECT_EQ(s.object().localScale(), c.expected);
}

// With both flags, x is 1 + 0.5 + 0.5 = 2, y is 1 + 0.5 - 0.25 = 1.25 and z is 1 + 0.5 + 1 = 2.5:
// the ratio adds rx to all three axes, then the size adds one draw per axis.
INSTANTIATE_TEST_SUITE_P(Flags, sizeNrotateSize,
                         ::testing::Values(SizeCase{"Neither", false, false, {1, 1, 1}},
                                           SizeCase{"RatioOnly", true, false, {1.5f, 1.5f, 1.5f}},
                                           SizeCase{"SizeOnly", false, true, {1.5f, 0.75f, 2}},
                                           SizeCase{"BothAddRxTwiceToX", true, true, {2, 1.25f, 2.5f}}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(sizeNrotateTest, DefaultRangesGiveRxAndRyWithinMinusOneAndAHalfToOneAndRzOne)
{
    for (int i = 0; i < 20; ++i) {
        sizeNrotate& s = sceneryOn<sizeNrotate>(world, "bush", [](sizeNrotate& b) { b.sizeR = true; });
        frames(1);
        const Vec3 scale = s.object().localScale();
        // The draw is added to a scale of 1, so -1.5 to 1 becomes -0.5 to 2. A negative scale,
        // which mirrors the object, is therefore within the accepted range.
        EXPECT_GE(scale.x, -0.5f);
        EXPECT_LE(scale.x, 2.0f);
        EXPECT_GE(scale.y, -0.5f);
        EXPECT_LE(scale.y, 2.0f);
        EXPECT_FLOAT_EQ(scale.z, 2);
    }
}

TEST_F(sizeNrotateTest, RotateRSpinsTheOwnBodyOnceAndNeedsOne)
{
    sizeNrotate& spun = sceneryOn<sizeNrotate>(world, "leaf", [](sizeNrotate& b) {
        b.rotateR = true;
        b.rs = b.re = 0.2f;
        auto& body = b.object().add<platform::Body2D>();
        // Without gravity and drag the spin isn't slowed, so the value read two frames later still
        // shows it.
        body.gravityScale = 0;
        body.angularDrag = 0;
        b.object().add<platform::BoxCollider2D>().size = {0.5f, 0.5f};
    });
    sizeNrotate& bare = sceneryOn<sizeNrotate>(world, "stone", [](sizeNrotate& b) { b.rotateR = true; });
    frames(2);
    EXPECT_GT(spun.object().get<platform::Body2D>()->angularVelocity, 10.0f);
    // An object without a body must get through the same frames with rotateR set, and its scale
    // stays as it was.
    EXPECT_EQ(bare.object().localScale(), (Vec3{1, 1, 1}));
}

} // namespace
} // namespace world_test
