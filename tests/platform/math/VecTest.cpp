#include "platform/math/Vec.hpp"

#include <gtest/gtest.h>

using platform::Quat;
using platform::Vec2;
using platform::Vec3;

TEST(Quat, EulerRoundTrip)
{
    const Vec3 cases[] = {{0, 0, 0}, {0, 0, 90}, {0, 0, 270}, {30, 45, 60}, {0, 180, 0}, {10, 350, 5}};
    for (Vec3 e : cases) {
        Vec3 back = Quat::euler(e).eulerAngles();
        Quat a = Quat::euler(e), b = Quat::euler(back);
        float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(Quat, RotatesVectorsAboutZ)
{
    Vec3 v = Quat::euler(0, 0, 90) * Vec3{1, 0, 0};
    EXPECT_NEAR(v.x, 0, 1e-5f);
    EXPECT_NEAR(v.y, 1, 1e-5f);
}

TEST(Vec, TinyVectorsNormaliseToZero)
{
    EXPECT_EQ(Vec2({1e-8f, 0}).normalized(), Vec2{});
    EXPECT_EQ(Vec3({0, 0, 1e-9f}).normalized(), Vec3{});
    EXPECT_NEAR(Vec3({0, 3, 4}).normalized().z, 0.8f, 1e-6f);
}
