/*
 * Checks text drawing at two levels: TextRenderer turns a string and a style into an image, and
 * TextCache keeps the results as textures and draws them into a frame. Most sizes are compared
 * with other measurements or renderings instead of fixed numbers, because glyph widths depend on
 * the fonts in use. The cache tests run on the offscreen renderer's fixture, as they need a
 * renderer to hold the textures.
 */
#include "OffscreenRenderer.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/TextCache.hpp"
#include "platform/render/TextRenderer.hpp"
#include "platform/render/Utf8.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;

namespace {
// Built on first use and then shared, so the fonts are set up once for the tests that use it.
TextRenderer& text()
{
    static TextRenderer renderer;
    return renderer;
}

// The leftmost and rightmost columns with a visible pixel, or {-1, -1}.
std::pair<int, int> inkColumns(const Image& image)
{
    std::pair<int, int> range{-1, -1};
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y).a == 0) continue;
            // Columns are visited from left to right, so first is set once, while second is
            // overwritten until the last column with ink.
            if (range.first < 0) range.first = x;
            range.second = x;
        }
    }
    return range;
}
} // namespace

TEST(TextRenderer, HangulAndKanaComeFromFontsThatHaveThem)
{
    ASSERT_TRUE(text().hasFonts());
    for (char32_t c : decodeUtf8("Score점수スコア")) EXPECT_TRUE(text().fonts().covers(c)) << std::hex << static_cast<unsigned>(c);
    TextStyle style{.pixelSize = 32};
    for (const char* sample : {"점수", "スコア", "Score"}) {
        Image image = text().render(sample, style);
        ASSERT_FALSE(image.empty()) << sample;
        EXPECT_GT(image.countOpaque(), 100) << sample;
        EXPECT_GE(image.height(), 32) << sample;
    }
    Image mixed = text().render("Score 점수 スコア", style);
    for (const char* part : {"Score", "점수", "スコア"}) {
        EXPECT_GT(mixed.width(), text().render(part, style).width()) << part;
    }
    // Measuring must agree with rendering, since callers take wrap widths from it, as the wrapping
    // test below does.
    EXPECT_EQ(mixed.width(), text().measure("Score 점수 スコア", 32));
}

TEST(TextRenderer, AlignsLinesInsideTheWrapBox)
{
    struct Case {
        TextAlign align;
        // Bounds for the ink in a box 400 pixels wide, whose last column is 399: left-aligned text
        // must end by 100, centred text stay within 100 to 300, and right-aligned text start at
        // 300 or later.
        int minLeft, maxRight;
    };
    const Case cases[] = {{TextAlign::Left, 0, 100}, {TextAlign::Center, 100, 300}, {TextAlign::Right, 300, 399}};
    for (const Case& c : cases) {
        Image image = text().render("ab", {.pixelSize = 24, .align = c.align, .wrapWidth = 400});
        ASSERT_EQ(image.width(), 400);
        auto [left, right] = inkColumns(image);
        EXPECT_GE(left, c.minLeft);
        EXPECT_LE(right, c.maxRight);
    }
}

TEST(TextRenderer, WrapsAndBreaksLinesIntoATallerBox)
{
    TextStyle one{.pixelSize = 24};
    int lineHeight = text().render("Score", one).height();
    EXPECT_EQ(text().render("Score\n점수", one).height(), 2 * lineHeight);
    // Room for the first word and its space but not for the next word too, so the text has to
    // wrap.
    TextStyle narrow{.pixelSize = 24, .wrapWidth = text().measure("Score ", 24)};
    Image wrapped = text().render("Score 점수 スコア", narrow);
    EXPECT_EQ(wrapped.width(), narrow.wrapWidth);
    // Only a minimum, because the fonts' widths decide whether the last two words share a line.
    EXPECT_GE(wrapped.height(), 2 * lineHeight);
}

TEST(TextRenderer, OutlineSurroundsTheGlyphs)
{
    Image plain = text().render("점수", {.pixelSize = 32, .color = {1, 1, 1, 1}});
    Image outlined = text().render("점수", {.pixelSize = 32, .color = {1, 1, 1, 1},
                                            .outline = TextOutline{{0, 0, 0, 1}, 2}});
    // An outline of 2 pixels adds 2 on each side, so 4 to both width and height.
    EXPECT_EQ(outlined.width(), plain.width() + 4);
    EXPECT_EQ(outlined.height(), plain.height() + 4);
    EXPECT_GT(outlined.countOpaque(), plain.countOpaque());
    int black = 0, white = 0;
    for (int y = 0; y < outlined.height(); ++y) {
        for (int x = 0; x < outlined.width(); ++x) {
            Rgba8 p = outlined.pixel(x, y);
            // Counts only opaque pixels at either extreme of red, so the smoothed shades between
            // outline and fill fall in neither sum.
            black += p.a == 255 && p.r == 0;
            white += p.a == 255 && p.r == 255;
        }
    }
    EXPECT_GT(black, 50);
    EXPECT_GT(white, 50);
}

TEST(TextRenderer, MissingFontsRenderNothingAndSaySo)
{
    // The log is shared, so it is cleared to let mentions find only what this construction
    // reports. Echo is off just while the expected complaints are written, and on again for later
    // tests.
    log().setEcho(false);
    log().clear();
    TextRenderer none({{"/nonexistent/font.ttf"}});
    log().setEcho(true);
    EXPECT_FALSE(none.hasFonts());
    EXPECT_TRUE(none.render("점수", {}).empty());
    EXPECT_EQ(none.measure("점수", 24), 0);
    auto mentions = [](const char* fragment) {
        return std::any_of(log().lines().begin(), log().lines().end(),
                           [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("/nonexistent/font.ttf"));
    EXPECT_TRUE(mentions("no usable font"));
}

using TextCacheTest = OffscreenRenderer;

TEST_F(TextCacheTest, ReusesTexturesAndDropsUnusedOnes)
{
    TextCache cache(renderer, text());
    TextStyle style{.pixelSize = 20};
    TextCache::Entry first = cache.get("점수", style);
    ASSERT_TRUE(first.texture.valid());
    EXPECT_EQ(cache.get("점수", style).texture, first.texture);
    TextStyle red = style;
    red.color = {1, 0, 0, 1};
    // The colour is part of what identifies an entry, so the same text in red gets a texture of
    // its own.
    EXPECT_NE(cache.get("점수", red).texture, first.texture);
    EXPECT_EQ(cache.size(), 2u);

    for (int i = 0; i < TextCache::kUnusedTrims; ++i) {
        cache.get("점수", style); // kept in use, as a label drawn every frame
        cache.trimCache();
    }
    // Red has now gone kUnusedTrims trims without a get, which is still within the limit; the next
    // trim drops it.
    EXPECT_EQ(cache.size(), 2u);
    cache.get("점수", style);
    cache.trimCache();
    EXPECT_EQ(cache.size(), 1u); // red went unused for kUnusedTrims + 1 trims
    EXPECT_EQ(cache.get("점수", style).texture, first.texture);
}

TEST_F(TextCacheTest, DrawsTheTextIntoTheFrame)
{
    TextCache cache(renderer, text());
    renderer.clear({0, 0, 0, 1});
    TextStyle style{.pixelSize = 32, .color = {1, 1, 0, 1}};
    cache.draw("スコア", style, {100, 100});
    Vec2 size = cache.get("スコア", style).size;
    Image frame = renderer.readPixels();
    int yellow = 0, outside = 0;
    for (int y = 0; y < kLogicalHeight; ++y) {
        for (int x = 0; x < kLogicalWidth; ++x) {
            // The text's top-left corner goes at the drawing position, so its box runs from 100 to
            // 100 plus the entry's size on each axis.
            bool inBox = x >= 100 && y >= 100 && x < 100 + size.x && y < 100 + size.y;
            // The background is black and the text yellow, so any red at all marks text, faint
            // edge pixels included.
            bool lit = frame.pixel(x, y).r > 0;
            yellow += inBox && lit;
            outside += !inBox && lit;
        }
    }
    EXPECT_GT(yellow, 100);
    EXPECT_EQ(outside, 0);
}
