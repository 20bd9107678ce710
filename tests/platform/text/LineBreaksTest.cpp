#include "platform/render/TextLayout.hpp"
#include "platform/render/Utf8.hpp"
#include "platform/text/LineBreaks.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {
int tenPerChar(std::string_view s) { return static_cast<int>(decodeUtf8(s).size()) * 10; }
} // namespace

// Lines wrapped by each language's rules; every character is 10 px wide.
TEST(LineBreaks, FollowEachLanguagesRules)
{
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // No comma or full stop at a line start: the kana before it goes along.
        {"あいうえ、おか", 40, {"あいう", "え、おか"}},
        {"あいうえ。", 40, {"あいう", "え。"}},
        // No closing bracket at a line start, no opening bracket at a line end.
        {"「あい」うえ", 30, {"「あ", "い」う", "え"}},
        {"あい「うえ」", 30, {"あい", "「う", "え」"}},
        // No small kana or prolonged sound mark at a line start.
        {"あいっう", 20, {"あ", "いっ", "う"}},
        {"ちょっと", 30, {"ちょっ", "と"}},
        {"あスーパ", 20, {"あ", "スー", "パ"}},
        // Korean keeps its words whole and breaks at spaces.
        {"가나다 라마", 40, {"가나다", "라마"}},
        {"가나다라마바", 30, {"가나다", "라마바"}}, // a word wider than the line
        // English breaks after spaces, keeping punctuation with its word.
        {"Hello, (big) world", 60, {"Hello,", "(big)", "world"}},
        {"well-known", 50, {"well-", "known"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layoutLines(c.text, c.width, tenPerChar), c.lines) << c.text << " @" << c.width;
    }
}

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
