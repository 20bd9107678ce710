/*
 * Checks two validators of option text, which answer with an empty string for a value they accept
 * and with some other text for one they refuse.
 */
#include "platform/app/OptionChecks.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

TEST(OptionChecks, SecondsTakeFiniteNumbersAboveZeroUpToADay)
{
    for (const char* good : {"10", "2.5", "0.02", "1e-3", "86400"}) EXPECT_EQ(checkSeconds(good), "") << good;
    for (const char* bad : {"", "0", "-0", "-1", "86400.01", "1e300", "inf", "nan", "NaN", "ten", "1,5", " 1"}) {
        EXPECT_NE(checkSeconds(bad), "") << bad;
    }
}

TEST(OptionChecks, SeedsTakeEveryWholeNumberOfTheGenerator)
{
    // The last value is 2^64 - 1, the largest a 64-bit unsigned seed can hold; one more has to be
    // refused, not wrapped to 0.
    for (const char* good : {"0", "1", "42", "18446744073709551615"}) EXPECT_EQ(checkSeed(good), "") << good;
    for (const char* bad : {"", "-1", "-0", "18446744073709551616", "99999999999999999999999", "1.0", "1e3", "0x1", "+1", "7 "}) {
        EXPECT_NE(checkSeed(bad), "") << bad;
    }
}
