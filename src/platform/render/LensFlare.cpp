/*
 * Draws a glow whose side and opacity both follow brightness; drawing and bounds share glowQuad(),
 * so the leave-view check measures the same square that is drawn.
 */
#include "platform/render/LensFlare.hpp"

#include "platform/render/Renderer.hpp"
#include "platform/render/WorldQuad.hpp"
#include "platform/scene/SceneObject.hpp"

#include <algorithm>

namespace platform {

namespace {
WorldQuad glowQuad(const LensFlare& flare)
{
    // Size 2 at brightness 1.5 gives a side of 3; at 0.5 the side is 1 and the alpha below is
    // halved too.
    const float side = flare.size * flare.brightness;
    return {flare.object().position().xy(), {side, side}, 0};
}
} // namespace

const ClassInfo& LensFlare::info()
{
    static const ClassInfo info = [] {
        ClassBuilder<LensFlare> builder("LensFlare");
        builder.fields();
        return builder.build();
    }();
    return info;
}

void LensFlare::draw(DrawContext& context)
{
    if (brightness <= 0 || size <= 0) return;
    QuadDesc quad = glowQuad(*this).toScreen(context);
    quad.texture = sprite ? context.texture(*sprite.get()) : context.shape(ShapeTexture::SoftCircle);
    quad.tint = color;
    quad.tint.a *= std::min(1.0f, brightness);
    context.renderer.drawQuad(quad);
}

bool LensFlare::worldBounds(Vec2& min, Vec2& max) const
{
    // The same test as in draw(): a glow that draws nothing reports no bounds.
    if (brightness <= 0 || size <= 0) return false;
    glowQuad(*this).bounds(min, max);
    return true;
}

} // namespace platform
