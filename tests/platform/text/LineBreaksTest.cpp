#include "platform/text/LineBreaks.hpp"

#include <gtest/gtest.h>

using namespace platform;

// The rules themselves are checked through the layout (TextLayoutTest).
TEST(LineBreaks, OpportunitiesLieInsideTheParagraph)
{
    EXPECT_TRUE(lineBreakOpportunities("").empty());
    EXPECT_TRUE(lineBreakOpportunities("word").empty());
    EXPECT_EQ(lineBreakOpportunities("ab cd"), (std::vector<std::size_t>{3}));
    // Between two ideographs: before the second one's first byte, never inside it.
    EXPECT_EQ(lineBreakOpportunities("言葉"), (std::vector<std::size_t>{3}));
    // Malformed bytes neither crash nor break inside a character.
    for (std::size_t at : lineBreakOpportunities("a \xff\xfe b")) EXPECT_LT(at, 7u);
}
