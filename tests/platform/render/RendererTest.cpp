/*
 * Checks the renderer's drawing calls by reading the frame back and comparing chosen pixels with
 * colours worked out by hand. Positions are view pixels with y growing downwards; drawQuad takes a
 * quad's centre, while fillRect takes the top-left corner. A clip rectangle stays in force for
 * later draws until it is changed, so the order of calls matters.
 */
#include "OffscreenRenderer.hpp"

#include <cstdlib>

using namespace platform;

namespace {
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// The tolerance of 1 absorbs rounding in a blend: half of 255 is 127.5, which may come out as 127
// or 128.
void expectNear(Rgba8 got, Rgba8 want, int tolerance = 1)
{
    EXPECT_LE(std::abs(got.r - want.r), tolerance) << int(got.r) << " vs " << int(want.r);
    EXPECT_LE(std::abs(got.g - want.g), tolerance) << int(got.g) << " vs " << int(want.g);
    EXPECT_LE(std::abs(got.b - want.b), tolerance) << int(got.b) << " vs " << int(want.b);
    EXPECT_LE(std::abs(got.a - want.a), tolerance) << int(got.a) << " vs " << int(want.a);
}
} // namespace

using RendererTest = OffscreenRenderer;

TEST_F(RendererTest, ClearsAndDrawsLaterQuadsOverEarlierOnes)
{
    renderer.clear(kBlue);
    renderer.drawQuad({.center = {100, 100}, .size = {50, 50}, .tint = kRed});
    renderer.drawQuad({.center = {120, 100}, .size = {50, 50}, .tint = kGreen});
    Image frame = renderer.readPixels();
    ASSERT_EQ(frame.width(), kLogicalWidth);
    ASSERT_EQ(frame.height(), kLogicalHeight);
    EXPECT_EQ(frame.pixel(5, 5), (Rgba8{0, 0, 255, 255}));
    // Red spans x 75 to 125 and green 95 to 145, so 80 is red alone, 120 lies in both and shows
    // the later quad, and 150 is past both.
    EXPECT_EQ(frame.pixel(80, 100), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(frame.pixel(120, 100), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(frame.pixel(150, 100), (Rgba8{0, 0, 255, 255}));
}

TEST_F(RendererTest, BlendsByTintAlpha)
{
    renderer.clear(kBlue);
    renderer.drawQuad({.center = {100, 100}, .size = {50, 50}, .tint = {1, 0, 0, 0.5f}});
    renderer.fillRect({300, 300}, {20, 20}, {0, 1, 0, 0.25f});
    Image frame = renderer.readPixels();
    expectNear(frame.pixel(100, 100), {128, 0, 127, 255});
    // A quarter of green is 63.75, and three quarters of the blue behind it remain, 191.25.
    expectNear(frame.pixel(310, 310), {0, 64, 191, 255});
}

TEST_F(RendererTest, FlipsAndRotatesAnAsymmetricSprite)
{
    Image strip(2, 1); // red on the left, green on the right
    strip.setPixel(0, 0, {255, 0, 0, 255});
    strip.setPixel(1, 0, {0, 255, 0, 255});
    TextureId texture = renderer.createTexture(strip);
    EXPECT_EQ(renderer.textureSize(texture), (Vec2{2, 1}));

    struct Case {
        const char* name;
        QuadDesc quad;
        // The middle of each colour's half; an x beyond the view's width means that red is not
        // checked.
        Vec2 redAt, greenAt;
    };
    const Vec2 c{640, 360};
    // The quad reaches from x 540 to 740, so its halves are centred on 590 and 690. A clockwise
    // quarter turn brings the left half to the top, hence red at y 310. The source rectangle takes
    // only the green texel, so green also shows at 590, where the plain case has red.
    const Case cases[] = {
        {"plain", {.center = c, .size = {200, 100}, .texture = texture}, {590, 360}, {690, 360}},
        {"negative width", {.center = c, .size = {-200, 100}, .texture = texture}, {690, 360}, {590, 360}},
        {"flipX", {.center = c, .size = {200, 100}, .texture = texture, .flipX = true}, {690, 360}, {590, 360}},
        {"two mirrors cancel",
         {.center = c, .size = {-200, 100}, .texture = texture, .flipX = true},
         {590, 360},
         {690, 360}},
        {"90 degrees clockwise",
         {.center = c, .size = {200, 100}, .rotationDeg = 90, .texture = texture},
         {640, 310},
         {640, 410}},
        {"source rect", {.center = c, .size = {200, 100}, .texture = texture, .source = PixelRect{1, 0, 1, 1}},
         {2000, 2000},
         {590, 360}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        renderer.clear({0, 0, 0, 1});
        renderer.drawQuad(k.quad);
        Image frame = renderer.readPixels();
        if (k.redAt.x < kLogicalWidth) {
            EXPECT_EQ(frame.pixel(int(k.redAt.x), int(k.redAt.y)), (Rgba8{255, 0, 0, 255}));
        }
        EXPECT_EQ(frame.pixel(int(k.greenAt.x), int(k.greenAt.y)), (Rgba8{0, 255, 0, 255}));
    }
}

TEST_F(RendererTest, ClipRectLimitsDrawing)
{
    renderer.clear(kBlue);
    renderer.setClipRect(PixelRect{0, 0, 100, 100});
    renderer.fillRect({50, 50}, {100, 100}, kRed);
    renderer.setClipRect(std::nullopt);
    renderer.fillRect({200, 200}, {10, 10}, kRed);
    Image frame = renderer.readPixels();
    // The first rectangle covers 50 to 150 both ways, but the clip ends at 100: 75 is painted and
    // 125 stays blue. The point at 205 shows that nullopt lifts the clip.
    EXPECT_EQ(frame.pixel(75, 75), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(frame.pixel(125, 125), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(frame.pixel(205, 205), (Rgba8{255, 0, 0, 255}));
}
