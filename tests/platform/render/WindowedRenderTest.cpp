// The view drawn into a window of the offscreen video driver at its own size:
// crisp whole multiples, the smoothed fit, texts at the screen's resolution.

#include "RenderWorld.hpp"

#include "platform/render/SpriteLoader.hpp"
#include "platform/render/WorldText.hpp"

#include <cstdlib>
#include <set>
#include <string>
#include <tuple>

using namespace platform;

namespace {

std::tuple<int, int, int, int> key(Rgba8 c) { return {c.r, c.g, c.b, c.a}; }

bool near(Rgba8 a, Rgba8 b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A vertical-stripes sprite: columns alternating `a` and `b`, 16 wide and tall.
Image stripes(Rgba8 a, Rgba8 b)
{
    Image image(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) image.setPixel(x, y, x % 2 ? b : a);
    }
    return image;
}

} // namespace

class WindowedRender : public RenderWorld {
protected:
    // Opens the render system again on a window of this size (the offscreen
    // video driver); the world keeps its objects.
    Image windowShot(int width, int height, ScaleMode mode)
    {
        render.close();
        render.open({.headless = false, .vsync = false, .width = width, .height = height, .scaleMode = mode});
        frames(1);
        return render.readScreen();
    }

    Image headlessShot()
    {
        frames(1);
        return render.readScreen();
    }

    // Pixel art on a camera at 64 view pixels per unit: the test sprites' texels
    // (16 per unit) are 4x4 view pixels, scaled ones 8x8, at odd places.
    void pixelArtScene()
    {
        loadSprites(world, VESKELIN_SOURCE_ASSETS "/sprites");
        auto asset = [&](const char* name) { return Asset<SpriteAsset>{name, world.resources().find<SpriteAsset>(name)}; };
        Camera& cam = camera("cam", {0, 0, -10});
        cam.orthographicSize = 720.0f / 128;
        cam.backgroundColor = {0.35f, 0.55f, 0.8f, 1};
        for (int x = -10; x <= 10; ++x) sprite("ground", asset("test_tile"), {float(x), -4.5f});
        sprite("hero", asset("test_character"), {-3.3f, -4.02f}).object().setLocalScale({2, 2, 1});
        SpriteRenderer& rival = sprite("rival", asset("test_character"), {4.17f, -4});
        rival.flipX = true;
        rival.color = {1, 0.6f, 0.6f, 1};
        for (int i = 0; i < 5; ++i) sprite("heart", asset("test_heart"), {-7.5f + i * 1.37f, 3.1f});
        sprite("ghost", solid("ghost", {255, 255, 255, 255}, 16), {1.6f, 1.2f}).color = {1, 1, 1, 0.5f};
    }
};

TEST_F(WindowedRender, CrispAt3840x2160MakesEveryViewPixelAUniformThreeByThreeBlock)
{
    pixelArtScene();
    const Image view = headlessShot();
    const Image screen = windowShot(3840, 2160, ScaleMode::Crisp);
    ASSERT_EQ(screen.width(), 3840);
    ASSERT_EQ(screen.height(), 2160);
    int uneven = 0, unlike = 0;
    for (int y = 0; y < kLogicalHeight; ++y) {
        for (int x = 0; x < kLogicalWidth; ++x) {
            const Rgba8 corner = screen.pixel(3 * x, 3 * y);
            for (int i = 0; i < 9; ++i) uneven += screen.pixel(3 * x + i % 3, 3 * y + i / 3) != corner;
            // The same art as the 1280x720 view; blending may round a step apart.
            unlike += !near(corner, view.pixel(x, y), 2);
        }
    }
    EXPECT_EQ(uneven, 0) << "screen pixels that differ from their block";
    EXPECT_EQ(unlike, 0) << "blocks unlike the view's pixel";
}

TEST_F(WindowedRender, FitAt1920x1080BlendsEveryArtEdgeOverOneScreenPixelAtMost)
{
    const Rgba8 dark{20, 20, 40, 255}, light{240, 230, 200, 255};
    auto asset = std::make_shared<SpriteAsset>();
    asset->name = "stripes";
    asset->sprite.image = stripes(dark, light);
    world.resources().add<SpriteAsset>("stripes", asset);
    Camera& cam = camera("cam", {0, 0, -10});
    cam.orthographicSize = 720.0f / 128; // 4 view pixels a texel, as near the game's own as whole pixels go
    cam.backgroundColor = {0, 0, 0, 1};
    // Rows of stripes fill the view, so that every screen row crosses art edges;
    // each row a view pixel further right, so that the edges fall at every phase.
    for (int y = -6; y <= 6; ++y) {
        for (int x = -11; x <= 11; ++x) sprite("s", {"stripes", asset}, {x + (y + 6) % 6 / 64.0f, float(y)});
    }

    const Image screen = windowShot(1920, 1080, ScaleMode::Fit);
    ASSERT_EQ(screen.width(), 1920);
    ASSERT_EQ(screen.height(), 1080);
    int blendRunsOverOne = 0, blended = 0, widest = 0, narrowest = 1 << 20;
    for (int y = 0; y < 1080; y += 7) {
        int blendRun = 0, start = 0;
        for (int x = 0; x < 1920; ++x) {
            const Rgba8 c = screen.pixel(x, y);
            if (c != dark && c != light) {
                ++blended;
                if (++blendRun == 2) ++blendRunsOverOne;
                start = x + 1;
                continue;
            }
            blendRun = 0;
            // A whole run of one colour, cut by neither side of the screen: one art pixel.
            const bool ends = x + 1 < 1920 && screen.pixel(x + 1, y) != c;
            if (ends && start > 0) {
                widest = std::max(widest, x + 1 - start);
                narrowest = std::min(narrowest, x + 1 - start);
            }
            if (ends) start = x + 1;
        }
    }
    EXPECT_EQ(blendRunsOverOne, 0) << "edges blended over more than one screen pixel";
    EXPECT_GT(blended, 0) << "a 1.5x fit smooths some edges";
    // A texel is 6 screen pixels: one of them may be an edge's blend.
    EXPECT_LE(widest - narrowest, 1) << "art pixels " << narrowest << " to " << widest << " pure screen pixels wide";
}

TEST_F(WindowedRender, TextsAreRasterisedAtTheScreensResolution)
{
    Camera& cam = camera("cam", {0, 0, -10});
    cam.orthographicSize = 5;
    cam.backgroundColor = {0, 0, 0, 1};
    auto& label = world.createObject("label").add<WorldText>();
    label.value = "Stage 12";
    label.size = 1.5f;
    label.outline = false;

    const Image view = headlessShot();
    const Image screen = windowShot(3840, 2160, ScaleMode::Crisp);
    int finer = 0, lit = 0;
    std::set<std::tuple<int, int, int, int>> shades;
    for (int y = 0; y < kLogicalHeight; ++y) {
        for (int x = 0; x < kLogicalWidth; ++x) {
            lit += view.pixel(x, y).r > 0;
            const Rgba8 corner = screen.pixel(3 * x, 3 * y);
            for (int i = 1; i < 9; ++i) {
                if (screen.pixel(3 * x + i % 3, 3 * y + i / 3) != corner) {
                    ++finer;
                    break;
                }
            }
        }
    }
    ASSERT_GT(lit, 100) << "the text shows in the view";
    // A text scaled up from the view would have none: every block uniform.
    EXPECT_GT(finer, lit / 10) << "the glyphs' edges are finer than the view's pixels";
    for (int x = 0; x < 3840; ++x) shades.insert(key(screen.pixel(x, 1080)));
    EXPECT_GT(shades.size(), 3u);
}

TEST_F(WindowedRender, TheWindowsPixelsAreReadAtItsSizeWithBlackBars)
{
    Camera& cam = camera("cam", {0, 0, -10});
    cam.backgroundColor = {1, 0, 0, 1};
    struct Case {
        int w, h;
        ScaleMode mode;
        PixelRect view;
    };
    const Case cases[] = {
        {1920, 1200, ScaleMode::Fit, {0, 60, 1920, 1080}},
        {1920, 1080, ScaleMode::Crisp, {320, 180, 1280, 720}},
        {800, 800, ScaleMode::Fit, {0, 175, 800, 450}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + scaleModeName(c.mode));
        const Image screen = windowShot(c.w, c.h, c.mode);
        ASSERT_EQ(screen.width(), c.w);
        ASSERT_EQ(screen.height(), c.h);
        const Rgba8 red{255, 0, 0, 255};
        EXPECT_EQ(screen.pixel(c.view.x + 1, c.view.y + 1), red);
        EXPECT_EQ(screen.pixel(c.view.x + c.view.w - 2, c.view.y + c.view.h - 2), red);
        if (c.view.x > 0) {
            EXPECT_NE(screen.pixel(c.view.x - 1, c.view.y + 1), red) << "left bar";
        }
        if (c.view.y > 0) {
            EXPECT_NE(screen.pixel(c.view.x + 1, c.view.y - 1), red) << "top bar";
        }
    }
}

TEST_F(WindowedRender, ClipRectanglesFollowTheViewInEveryLayout)
{
    struct Case {
        int w, h;
        ScaleMode mode;
        PixelRect view;
    };
    const Case cases[] = {
        {1920, 1080, ScaleMode::Crisp, {320, 180, 1280, 720}}, // drawn with a viewport
        {1920, 1080, ScaleMode::Fit, {0, 0, 1920, 1080}},      // drawn into the 2x target
        {2560, 1600, ScaleMode::Fit, {0, 80, 2560, 1440}},     // 2x straight, bars above and below
    };
    const Rgba8 red{255, 0, 0, 255};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + scaleModeName(c.mode));
        windowShot(c.w, c.h, c.mode);
        Renderer& r = render.renderer();
        r.beginFrame();
        r.clear({0, 0, 0, 1});
        r.setClipRect(PixelRect{100, 200, 40, 20});
        r.fillRect({0, 0}, {float(kLogicalWidth), float(kLogicalHeight)}, {1, 0, 0, 1});
        const Image screen = r.readPixels();
        const float s = c.view.w / float(kLogicalWidth);
        auto at = [&](float x, float y) { return screen.pixel(c.view.x + int(x * s), c.view.y + int(y * s)); };
        EXPECT_EQ(at(120, 210), red) << "inside the clip";
        EXPECT_NE(at(95, 210), red) << "left of it";
        EXPECT_NE(at(145, 210), red) << "right of it";
        EXPECT_NE(at(120, 195), red) << "above it";
        EXPECT_NE(at(120, 225), red) << "below it";
    }
}

TEST_F(WindowedRender, ALayerOfManySpritesGoesOutInAFewBatchesAndLooksAsHeadless)
{
    loadSprites(world, VESKELIN_SOURCE_ASSETS "/sprites");
    auto asset = [&](const char* name) { return Asset<SpriteAsset>{name, world.resources().find<SpriteAsset>(name)}; };
    Camera& cam = camera("cam", {0, 0, -10});
    cam.orthographicSize = 720.0f / 128;
    cam.backgroundColor = {0.2f, 0.3f, 0.4f, 1};
    // Three images interleaved in one sorting layer, tinted, flipped and translucent.
    const char* names[] = {"test_tile", "test_character", "test_heart"};
    int count = 0, turned = 0;
    for (int y = -5; y <= 5; ++y) {
        for (int x = -9; x <= 9; ++x, ++count) {
            SpriteRenderer& s = sprite("s", asset(names[count % 3]), {x * 1.0f, y * 1.0f});
            s.flipX = count % 2 == 0;
            s.color = {1, 1 - (count % 4) * 0.2f, 1, count % 5 == 0 ? 0.5f : 1};
            // A quarter turn clockwise shows which way a batch turns its quads.
            if (count % 7 == 0) {
                s.object().setLocalEulerAngles({0, 0, -90});
                ++turned;
            }
        }
    }
    const Image view = headlessShot();
    EXPECT_GE(render.renderer().quadSubmissions(), count) << "headless copies each quad on its own";

    const Image screen = windowShot(kLogicalWidth, kLogicalHeight, ScaleMode::Fit);
    // One page, one batch; SDL's software window renderer copies each turned quad
    // on its own, splitting the batch around it.
    const bool software = render.renderer().driverName() == "software";
    EXPECT_LE(render.renderer().quadSubmissions(), software ? 1 + 2 * turned : 1);
    int unlike = 0;
    for (int y = 0; y < kLogicalHeight; ++y) {
        for (int x = 0; x < kLogicalWidth; ++x) unlike += !near(screen.pixel(x, y), view.pixel(x, y), 2);
    }
    EXPECT_EQ(unlike, 0) << "pixels unlike the headless picture";
}
