/*
 * Checks that Protected gives back what was put in while its own bytes never show the plain value.
 * One helper sends values through each way of writing and reading; the other searches the object's
 * raw memory.
 */
#include "platform/store/Protected.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

using platform::Protected;

namespace {

template <class T> void expectRoundTrips(const std::vector<T>& values)
{
    for (T value : values) {
        SCOPED_TRACE(testing::Message() << "value " << value);
        Protected<T> constructed(value);
        EXPECT_EQ(constructed.get(), value);
        Protected<T> assigned;
        assigned = value;
        EXPECT_EQ(static_cast<T>(assigned), value);
        Protected<T> copy = assigned;
        EXPECT_EQ(copy.get(), value);
        // Clears the copy and then reads the source again, which would fail if the two shared
        // storage.
        copy.set(T{});
        EXPECT_EQ(copy.get(), T{});
        EXPECT_EQ(assigned.get(), value) << "copies are independent";
    }
}

// Whether the object's bytes hold `value`'s bytes anywhere.
template <class T, class Plain> bool bytesContain(const Protected<T>& object, Plain value)
{
    const auto* raw = reinterpret_cast<const unsigned char*>(&object);
    // Tries each byte offset, aligned or not; the bound keeps the last window inside the object.
    for (std::size_t at = 0; at + sizeof value <= sizeof object; ++at) {
        if (std::memcmp(raw + at, &value, sizeof value) == 0) return true;
    }
    return false;
}

} // namespace

TEST(Protected, EdgeValuesRoundTrip)
{
    using I = std::numeric_limits<int>;
    using L = std::numeric_limits<std::int64_t>;
    expectRoundTrips<int>({I::min(), I::max(), 0, -1, 1, 123456789});
    // One below the int minimum, computed in 64 bits: -2147483649, which does not fit an int.
    expectRoundTrips<std::int64_t>({L::min(), L::max(), 0, -1, std::int64_t{I::min()} - 1, 0x1122334455667788});
    expectRoundTrips<bool>({false, true});
}

TEST(Protected, PlainValueIsNotInMemory)
{
    const int score = 987654321;
    const std::int64_t coins = 0x0123456789ABCDEF;
    Protected<int> protectedScore = score;
    Protected<std::int64_t> protectedCoins = coins;
    EXPECT_FALSE(bytesContain(protectedScore, score));
    EXPECT_FALSE(bytesContain(protectedCoins, coins));
    EXPECT_EQ(protectedScore, score);
}

TEST(Protected, EveryWriteChangesTheKey)
{
    Protected<int> hearts = 5;
    unsigned char before[sizeof hearts];
    // Copies the whole object, not just the number, so a change in any stored part counts as a
    // difference.
    std::memcpy(before, &hearts, sizeof hearts);
    hearts = 5;
    EXPECT_NE(std::memcmp(before, &hearts, sizeof hearts), 0) << "the same value must not leave the same bytes";
    EXPECT_EQ(hearts.get(), 5);
}
