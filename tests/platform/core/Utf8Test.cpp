/*
 * Checks the helpers that keep text and numbers within limits: UTF-8 repair and shortening, JSON
 * nesting depth and sums that stop at the edge of their type.
 */
#include "platform/core/JsonLimits.hpp"
#include "platform/core/Utf8.hpp"
#include "platform/math/Saturating.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace platform;

namespace {

const std::string fffd = "\xEF\xBF\xBD";

TEST(Utf8, InvalidSequencesBecomeOneReplacementPerRun)
{
    // A run of bad bytes gives one replacement, so two stray bytes shrink to one character. The
    // literal with stray bytes is split before b because a hex escape would otherwise take the b
    // as another digit.
    const struct {
        const char* name;
        std::string in, out;
    } cases[] = {
        {"plain", "abc", "abc"},
        {"Hangul and Kana", "\xED\x95\x9C\xE3\x81\x8B", "\xED\x95\x9C\xE3\x81\x8B"},
        {"stray bytes", "a\xff\xfe" "b", "a" + fffd + "b"},
        {"a stray continuation", "\x80", fffd},
        {"an overlong slash", "\xC0\xAF", fffd},
        {"a surrogate", "\xED\xA0\x80", fffd},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", fffd},
        {"cut at the end", "ok\xE3\x81", "ok" + fffd},
        {"the largest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(validUtf8(c.in), c.out) << c.name;
        // Text is valid exactly when the repair leaves it unchanged, which ties the two functions
        // together.
        EXPECT_EQ(isValidUtf8(c.in), c.in == c.out) << c.name;
        EXPECT_TRUE(isValidUtf8(validUtf8(c.in))) << c.name;
    }
}

TEST(Utf8, AnExcerptIsShortAndCutBetweenCharacters)
{
    EXPECT_EQ(excerpt("short"), "short");
    EXPECT_EQ(excerpt(std::string(100000, 'x'), 10), "xxxxxxxxxx...");
    const std::string kana = "\xE3\x81\x8B\xE3\x81\x8B";  // two 3-byte characters
    // The limit counts bytes. Four would cut into the second character, so the cut moves back to
    // byte 3.
    EXPECT_EQ(excerpt(kana, 4), "\xE3\x81\x8B...");
    EXPECT_TRUE(isValidUtf8(excerpt("\xff" + std::string(200, 'y'))));
}

TEST(JsonLimits, DepthCountsBracketsOutsideStringsWithoutRecursing)
{
    EXPECT_EQ(jsonNestingDepth("1"), 0u);
    EXPECT_EQ(jsonNestingDepth("[[1], {\"a\": [2]}]"), 3u);
    EXPECT_EQ(jsonNestingDepth("\"[[[[\""), 0u);
    // The escaped quote does not end the string, so the bracket after it is still text and the
    // depth stays 1.
    EXPECT_EQ(jsonNestingDepth("[\"\\\"[\"]"), 1u);
    // Recursing once per bracket could exhaust the stack at this depth.
    EXPECT_EQ(jsonNestingDepth(std::string(1000000, '[')), 1000000u);
}

TEST(Saturating, SumsStopAtTheLimitsOfTheirType)
{
    constexpr int top = std::numeric_limits<int>::max();
    constexpr int bottom = std::numeric_limits<int>::min();
    EXPECT_EQ(saturatingAdd(top, 1), top);
    EXPECT_EQ(saturatingAdd(bottom, -1), bottom);
    EXPECT_EQ(saturatingAdd(2, 3), 5);
    int count = top - 1;
    // The result tells whether the sum was clipped: the first addition reaches the limit exactly,
    // the second would pass it.
    EXPECT_FALSE(addSaturating(count, 1));
    EXPECT_TRUE(addSaturating(count, 1));
    EXPECT_EQ(count, top);
    long long total = 0;
    EXPECT_FALSE(addSaturating(total, top));
    EXPECT_EQ(total, top);
}

} // namespace
