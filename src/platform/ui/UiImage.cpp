#include "platform/ui/UiImage.hpp"

#include "platform/render/Renderer.hpp"
#include "platform/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

const ClassInfo& UiImage::info()
{
    static const ClassInfo info = ClassBuilder<UiImage>("Image")
                                      .fields()
                                      .build();
    return info;
}

void UiImage::drawUi(DrawContext& context, const Canvas& canvas, const UiRect& rect)
{
    float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0 || color.a <= 0) return;
    Vec2 topLeft, size;
    canvas.toScreen(rect, topLeft, size);
    Vec2 shown{size.x * fill, size.y};
    if (!spriteAsset) {
        context.renderer.fillRect(topLeft, shown, color);
        return;
    }
    const Sprite& art = spriteAsset->sprite;
    QuadDesc quad;
    quad.center = topLeft + shown * 0.5f;
    quad.size = shown;
    quad.texture = context.texture(*spriteAsset.value);
    quad.tint = color;
    if (fill < 1) {
        int w = std::max(1, int(std::lround(float(art.image.width()) * fill)));
        quad.source = PixelRect{0, 0, w, art.image.height()};
    }
    context.renderer.drawQuad(quad);
}

} // namespace platform
