#include "platform/math/Vec.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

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

// The renderers read eulerZ() every frame where the game once read
// eulerAngles().z; any bit of difference could move a bound and a report.
TEST(Quat, EulerZIsEulerAnglesZToTheBit)
{
    std::vector<Quat> quats = {
        Quat::identity(), {-0.0f, -0.0f, -0.0f, 1}, {0, 0, -0.0f, 1}, {0, 0, 0, -1}, {0, 0, 1, 0}, {0, 0, -1, 0},
        {0.70710677f, 0, 0, 0.70710677f},   // a quarter turn about x: gimbal lock
        {0.7070f, 0.01f, 0.02f, 0.7070f},   // just inside it
        {0, 0, 0, 0},                       // not a rotation at all
    };
    const float angles[] = {0, 1e-7f, 0.5f, 45, 89.99f, 90, 135, 179.99f, 180, 270, 359.9f, -0.0f, -1e-7f, -90, 725};
    for (float z : angles) {
        quats.push_back(Quat::euler(0, 0, z));
        for (float x : {0.0f, 30.0f, 89.9f, 90.0f, -45.0f}) quats.push_back(Quat::euler(x, 17, z));
    }
    // A spread of unnormalised quaternions, as accumulated rotations drift.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24) * 2.0f - 1.0f;
    };
    for (int i = 0; i < 2000; ++i) quats.push_back({next(), next(), next(), next()});

    for (const Quat& q : quats) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(q.eulerZ()), std::bit_cast<std::uint32_t>(q.eulerAngles().z))
            << q.x << " " << q.y << " " << q.z << " " << q.w;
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
