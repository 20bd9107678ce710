// Non-finite or absurd transform values are refused where they are set: the
// old value stays and the object logs it once.

#include "platform/core/Log.hpp"
#include "support/TestWorld.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace platform;

namespace {

class TransformRefusalTest : public testing_support::WorldTest {
protected:
    // The WorldTest base is built before this initialiser runs, so world can already be used.
    SceneObject& object = world.createObject("thing");

    TransformRefusalTest()
    {
        object.setPosition({1, 2, 3});
        object.setLocalScale({2, 2, 2});
        // With echo off, expected refusals stay out of the test output. The clear makes refusals()
        // start from zero, and the destructor turns echo on again for later tests.
        log().setEcho(false);
        log().clear();
    }
    ~TransformRefusalTest() override { log().setEcho(true); }

    static long refusals()
    {
        const auto& lines = log().lines();
        // A result of 0 means the line begins with this text, so refusals logged by other objects
        // are not counted.
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("thing: refused") == 0; });
    }
};

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

TEST_F(TransformRefusalTest, AbsurdPositionsRotationsAndScalesLeaveTheOldOnes)
{
    // NaN, both infinities and finite but huge values, spread over the axes so that no single
    // component is the only one checked.
    const Vec3 positions[] = {{nan, 0, 0}, {0, inf, 0}, {0, 0, -inf}, {1e8f, 0, 0}, {0, -3e38f, 0}};
    for (Vec3 p : positions) {
        object.setPosition(p);
        object.setLocalPosition(p);
        object.translate(p);
        EXPECT_EQ(object.position(), (Vec3{1, 2, 3}));
    }
    for (Quat q : {Quat{nan, 0, 0, 1}, Quat{0, 0, inf, 1}}) {
        object.setRotation(q);
        object.setLocalRotation(q);
        EXPECT_EQ(object.rotation(), Quat::identity());
    }
    object.setEulerAngles({0, 0, nan});
    EXPECT_EQ(object.rotation(), Quat::identity());
    for (Vec3 s : {Vec3{nan, 1, 1}, Vec3{1, inf, 1}, Vec3{1, 1, 1e7f}}) {
        object.setLocalScale(s);
        EXPECT_EQ(object.localScale(), (Vec3{2, 2, 2}));
    }
    // The single line stands for 23 refused calls: 15 for positions, 4 for rotations, 1 for Euler
    // angles and 3 for scales.
    EXPECT_EQ(refusals(), 1) << "one line per object, however often it is asked";
}

TEST_F(TransformRefusalTest, AScaleWhoseProductDownTheHierarchyIsAbsurdIsRefused)
{
    SceneObject& child = world.createObject("child", &object);
    object.setLocalScale({1e5f, 1e5f, 1e5f});
    child.setLocalScale({100, 100, 100});  // 1e7 in the world
    EXPECT_EQ(child.localScale(), (Vec3{1, 1, 1}));
    // 5 times 1e5 is 5e5, which is accepted, so an earlier refusal does not block later values.
    child.setLocalScale({5, 5, 5});
    EXPECT_EQ(child.localScale(), (Vec3{5, 5, 5}));
}

TEST_F(TransformRefusalTest, LargeButSaneValuesAndZeroScalesAreTaken)
{
    object.setPosition({9e6f, -9e6f, 0});
    EXPECT_EQ(object.position(), (Vec3{9e6f, -9e6f, 0}));
    object.setLocalScale({0, 0, 0});
    EXPECT_EQ(object.localScale(), (Vec3{0, 0, 0}));
    object.setEulerAngles({0, 0, 1e6f});
    // A million degrees is many full turns; the test asks only for a finite result, not for an
    // exact angle.
    EXPECT_TRUE(std::isfinite(object.rotation().w));
    EXPECT_EQ(refusals(), 0);
}

} // namespace
