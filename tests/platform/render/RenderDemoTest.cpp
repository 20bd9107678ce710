// Not a check: draws sprites and texts in the three languages into
// build/render_demo.png for a look by eye.

#include "OffscreenRenderer.hpp"

#include "platform/render/ImageFile.hpp"
#include "platform/render/PixelArt.hpp"
#include "platform/render/TextCache.hpp"

#include <filesystem>

using namespace platform;

using RenderDemo = OffscreenRenderer;

TEST_F(RenderDemo, SavesAPictureToLookAt)
{
    SpriteSet sprites = loadPixelArt(VESKELIN_TEST_DATA "/render/sprites.json");
    // One texture serves all the hearts below. They are drawn at 112 by 96, 16 times the 7 by 6
    // image.
    TextureId heart = renderer.createTexture(sprites.at("heart").image);
    // Declared before the cache that is built on it, and so destroyed after it.
    TextRenderer text;
    TextCache cache(renderer, text);

    renderer.clear({0.15f, 0.17f, 0.25f, 1});
    renderer.fillRect({0, 600}, {1280, 120}, {0.3f, 0.6f, 0.3f, 1});
    for (int i = 0; i < 5; ++i) {
        // From left to right the turn grows from 0 to 120 degrees and the alpha falls from 1 to
        // 0.4, so rotation and blending show in one row.
        renderer.drawQuad({.center = {140.0f + i * 120, 200}, .size = {112, 96}, .rotationDeg = i * 30.0f,
                           .texture = heart, .tint = {1, 1, 1, 1 - i * 0.15f}});
    }
    // The same heart with both sizes negated.
    renderer.drawQuad({.center = {900, 200}, .size = {-112, -96}, .texture = heart});
    renderer.drawQuad({.center = {1100, 200}, .size = {150, 150}, .rotationDeg = 45, .tint = {1, 0.5f, 0, 0.7f}});

    // Shared by the three score lines, so that the scripts can be compared under the same outline
    // and size.
    TextOutline outline{{0, 0, 0, 1}, 3};
    cache.draw("Score 12345", {.pixelSize = 48, .outline = outline}, {60, 320});
    cache.draw("점수 12345", {.pixelSize = 48, .color = {1, 0.9f, 0.3f, 1}, .outline = outline}, {60, 400});
    cache.draw("スコア 12345", {.pixelSize = 48, .color = {0.5f, 0.9f, 1, 1}, .outline = outline}, {60, 480});
    cache.draw("Mixed: Score 점수 スコア — centred in a 500 px box, wrapped over lines",
               {.pixelSize = 28, .align = TextAlign::Center, .wrapWidth = 500}, {700, 330});
    cache.draw("Right\n오른쪽\n右寄せ", {.pixelSize = 28, .align = TextAlign::Right, .wrapWidth = 500}, {700, 470});

    std::filesystem::path out = std::filesystem::path(VESKELIN_BINARY).parent_path() / "render_demo.png";
    // Read back only after the last draw, since the picture holds what has been drawn up to this
    // call.
    savePng(renderer.readPixels(), out);
    EXPECT_TRUE(std::filesystem::exists(out));
}
