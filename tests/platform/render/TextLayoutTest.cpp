#include "platform/render/TextLayout.hpp"
#include "platform/render/Utf8.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// Every character is 10 pixels wide.
int tenPerChar(std::string_view s) { return static_cast<int>(decodeUtf8(s).size()) * 10; }

struct WrapCase {
    const char* text;
    int width;
    std::vector<std::string> lines;
};

void expectLines(const std::vector<WrapCase>& cases)
{
    for (const WrapCase& c : cases) {
        EXPECT_EQ(layoutLines(c.text, c.width, tenPerChar), c.lines) << c.text << " @" << c.width;
    }
}
} // namespace

TEST(TextLayout, WrapsAtSpacesNewlinesAndBetweenKana)
{
    expectLines({
        {"aa bb cc", 0, {"aa bb cc"}},
        {"aa bb cc", 50, {"aa bb", "cc"}},
        {"aa bb cc", 55, {"aa bb", "cc"}},
        {"aa\n\nbb", 0, {"aa", "", "bb"}},
        {"aa bb\ncc", 100, {"aa bb", "cc"}},
        {"abcdefg", 30, {"abc", "def", "g"}},    // a word wider than the line
        {"スコアです", 30, {"スコア", "です"}}, // no spaces in Japanese
        {"점수 최고 기록", 50, {"점수 최고", "기록"}}, // Korean wraps at spaces
        {"Score スコア", 70, {"Score ス", "コア"}},
    });
}

// Lines wrapped by each language's rules.
TEST(TextLayout, FollowsEachLanguagesLineBreakingRules)
{
    expectLines({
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
    });
}

TEST(Utf8, DecodesAndReplacesMalformedBytes)
{
    EXPECT_EQ(decodeUtf8("a점ス"), (std::vector<char32_t>{U'a', U'점', U'ス'}));
    EXPECT_EQ(decodeUtf8("\xff" "a"), (std::vector<char32_t>{0xFFFD, U'a'}));
    EXPECT_EQ(decodeUtf8("\xe3\x82"), (std::vector<char32_t>{0xFFFD, 0xFFFD})); // cut short
    EXPECT_EQ(decodeUtf8("\xc0\xaf"), (std::vector<char32_t>{0xFFFD})); // overlong '/'
    for (char32_t c : {U'a', U'é', U'점', U'😀'}) EXPECT_EQ(decodeUtf8(encodeUtf8(c)), std::vector<char32_t>{c});
}
