#pragma once
// Draws canvases into a headless Renderer the way the render system will:
// a DrawContext over a TextCache, sprites uploaded on first use.

#include "platform/render/Renderer.hpp"
#include "platform/render/TextCache.hpp"
#include "platform/ui/Canvas.hpp"

#include <cstdlib>

class UiDrawing {
public:
    UiDrawing()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        renderer.open({.headless = true});
    }

    // Clears to the background, lays the canvas out and draws it.
    platform::Image draw(platform::Canvas& canvas)
    {
        renderer.clear(kBackground);
        canvas.layout();
        platform::DrawContext context{renderer, cache, [](platform::Vec3 p) { return p.xy(); }, 1,
                                      [this](const platform::SpriteAsset& sprite) {
                                          if (!sprite.texture) sprite.texture = renderer.createTexture(sprite.sprite.image);
                                          return *sprite.texture;
                                      }};
        canvas.draw(context);
        return renderer.readPixels();
    }

    static constexpr platform::Color kBackground{0, 0, 0, 1};

    platform::Renderer renderer;
    platform::TextRenderer text;
    platform::TextCache cache{renderer, text};
};

// Pixels that differ from the background inside [x0, x1) x [y0, y1) of a frame.
inline int paintedPixels(const platform::Image& frame, int x0, int y0, int x1, int y1)
{
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            platform::Rgba8 p = frame.pixel(x, y);
            if (p.r || p.g || p.b) ++count;
        }
    }
    return count;
}
