#include "platform/render/Letterbox.hpp"

#include <gtest/gtest.h>

using namespace platform;

TEST(Letterbox, FitsTheViewCentredWithBars)
{
    struct Case {
        int w, h;
        PixelRect viewport;
        float scale;
    };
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

TEST(Letterbox, MapsOutputPixelsToLogicalOnes)
{
    Letterbox box = Letterbox::fit(1920, 1200);
    EXPECT_EQ(box.toLogical({0, 60}), (Vec2{0, 0}));
    EXPECT_EQ(box.toLogical({960, 600}), (Vec2{640, 360}));
    EXPECT_LT(box.toLogical({10, 10}).y, 0); // on the top bar
}
