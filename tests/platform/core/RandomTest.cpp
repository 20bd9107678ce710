/*
 * Checks the random generator's ranges by drawing many values and its repeatability by comparing
 * seeded streams.
 */
#include "platform/core/Random.hpp"

#include <gtest/gtest.h>

#include <set>

using platform::Random;

TEST(Random, IntegerRangesExcludeTheUpperEndInEitherOrder)
{
    struct Case {
        int a, b, low, high; // every draw in [low, high]
    };
    // The first bound can be drawn and the second cannot, whichever is larger: (4, 0) yields 1 to
    // 4.
    const Case cases[] = {
        {0, 4, 0, 3},     // upper end excluded
        {4, 0, 1, 4},     // reversed: (0, 4]
        {5, 5, 5, 5},     // empty range gives a
        {-3, -1, -3, -2},
        {0, 1, 0, 0},
    };
    // A fixed seed makes a failure repeatable.
    Random random(7);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = random.range(c.a, c.b);
            ASSERT_GE(v, c.low) << c.a << "," << c.b;
            ASSERT_LE(v, c.high) << c.a << "," << c.b;
            seen.insert(v);
        }
        // A set keeps distinct values, so (0, 4) must collect 3 - 0 + 1 = 4 of them.
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1) << "every value reachable for " << c.a << "," << c.b;
    }
}

TEST(Random, FloatRangesIncludeBothEndsInEitherOrder)
{
    Random random(3);
    for (int i = 0; i < 10000; ++i) {
        float v = random.range(2.0f, -1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 2.0f);
        float u = random.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_EQ(random.range(1.5f, 1.5f), 1.5f);
}

TEST(Random, TheSameSeedGivesTheSameDrawsAndAnotherSeedOthers)
{
    Random a(42), b(42), c(43);
    int same = 0, differ = 0;
    for (int i = 0; i < 100; ++i) {
        // Drawn once and stored, so the three generators stay in step.
        int x = a.range(0, 1000);
        same += x == b.range(0, 1000);
        differ += x != c.range(0, 1000);
    }
    EXPECT_EQ(same, 100);
    // Different streams may still agree by chance, about once in 1000 draws, so a few matches are
    // allowed.
    EXPECT_GT(differ, 90);
}
