/*
 * Checks how a 1280 by 720 view is placed on outputs of other sizes. One table covers the plain
 * fit, another the two scale modes with the scale the view is drawn at and whether the result is
 * smoothed. The last test maps output pixels back to view coordinates through the same placement.
 */
#include "platform/render/Letterbox.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

TEST(Letterbox, FitsTheViewCentredWithBars)
{
    struct Case {
        int w, h;
        PixelRect viewport;
        float scale;
    };
    // The scale is the smaller of w / 1280 and h / 720, and the rest is split into two bars. For
    // 1920 x 1200 that is min(1.5, 1.67) = 1.5, a height of 1080 and bars of 120 / 2 = 60.
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}, 1},
        {2560, 1440, {0, 0, 2560, 1440}, 2},     // HiDPI drawable of a 1280x720 window
        {1920, 1200, {0, 60, 1920, 1080}, 1.5f}, // 16:10: bars top and bottom
        {1000, 360, {180, 0, 640, 360}, 0.5f},   // wide: bars left and right
    };
    for (const Case& c : cases) {
        Letterbox box = Letterbox::fit(c.w, c.h);
        EXPECT_EQ(box.viewport(), c.viewport) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(box.scale(), c.scale);
    }
}

TEST(Letterbox, CrispTakesTheLargestWholeScaleAndFitDrawsAtTheNextOneUp)
{
    struct Case {
        ScaleMode mode;
        int w, h;
        PixelRect viewport;
        int drawScale;
        bool smoothed;
    };
    // Crisp rounds the scale down: 2600 x 1500 allows 2.03, so 2 is used and the margins are 40 /
    // 2 and 60 / 2. Below 1 it fits instead: 1000 / 1280 gives a height of 562.5, taken as 563.
    // Fit draws at the scale rounded up, so 1.5 draws at 2 and is smoothed down, while whole
    // scales need no smoothing.
    const Case cases[] = {
        {ScaleMode::Crisp, 3840, 2160, {0, 0, 3840, 2160}, 3, false},
        {ScaleMode::Crisp, 1920, 1080, {320, 180, 1280, 720}, 1, false}, // 1.5 fits only 1x
        {ScaleMode::Crisp, 2600, 1500, {20, 30, 2560, 1440}, 2, false},
        {ScaleMode::Crisp, 1000, 600, {0, 18, 1000, 563}, 1, true},      // smaller than the view: fitted
        {ScaleMode::Fit, 1920, 1080, {0, 0, 1920, 1080}, 2, true},
        {ScaleMode::Fit, 3840, 2160, {0, 0, 3840, 2160}, 3, false},
        {ScaleMode::Fit, 1280, 720, {0, 0, 1280, 720}, 1, false},
        {ScaleMode::Fit, 2560, 1600, {0, 80, 2560, 1440}, 2, false},
        {ScaleMode::Fit, 1000, 360, {180, 0, 640, 360}, 1, true},
    };
    for (const Case& c : cases) {
        Letterbox box = Letterbox::forMode(c.mode, c.w, c.h);
        SCOPED_TRACE(std::string(scaleModeName(c.mode)) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(box.viewport(), c.viewport);
        EXPECT_EQ(box.drawScale(), c.drawScale);
        EXPECT_EQ(box.smoothed(), c.smoothed);
    }
    EXPECT_EQ(scaleModeNamed("crisp"), ScaleMode::Crisp);
    EXPECT_EQ(scaleModeNamed("fit"), ScaleMode::Fit);
    // Names match by exact case, and an unknown one gives no value rather than a default mode.
    EXPECT_EQ(scaleModeNamed("Crisp"), std::nullopt);
}

TEST(Letterbox, MapsOutputPixelsToLogicalOnes)
{
    Letterbox box = Letterbox::fit(1920, 1200);
    EXPECT_EQ(box.toLogical({0, 60}), (Vec2{0, 0}));
    EXPECT_EQ(box.toLogical({960, 600}), (Vec2{640, 360}));
    // Points on a bar are not clamped: (10 - 60) / 1.5 is about -33.
    EXPECT_LT(box.toLogical({10, 10}).y, 0); // on the top bar

    Letterbox crisp = Letterbox::crisp(1920, 1080);
    EXPECT_EQ(crisp.toLogical({320, 180}), (Vec2{0, 0}));
    EXPECT_EQ(crisp.toLogical({960, 540}), (Vec2{640, 360}));
}
