#include "platform/render/SpriteRenderer.hpp"

#include "platform/render/Renderer.hpp"
#include "platform/render/WorldQuad.hpp"
#include "platform/scene/SceneObject.hpp"

namespace platform {

namespace {
WorldQuad placeSprite(const SpriteRenderer& r)
{
    const Sprite& s = r.spriteAsset->sprite;
    WorldQuad quad = WorldQuad::onObject(r.object(), s.worldSize(), s.pivot, r.flipX, r.flipY);
    const Vec3 scale = r.object().lossyScale();
    quad.center += rotated({r.offset.x * scale.x, r.offset.y * scale.y}, quad.angleDeg);
    return quad;
}
} // namespace

const ClassInfo& SpriteRenderer::info()
{
    static const ClassInfo info = [] {
        ClassBuilder<SpriteRenderer> builder("SpriteRenderer");
        builder.fields();
        return builder.build();
    }();
    return info;
}

void SpriteRenderer::draw(DrawContext& context)
{
    if (!spriteAsset) return;
    QuadDesc quad = placeSprite(*this).toScreen(context);
    quad.texture = context.texture(*spriteAsset.get());
    quad.tint = color;
    quad.flipX = flipX;
    quad.flipY = flipY;
    context.renderer.drawQuad(quad);
}

bool SpriteRenderer::worldBounds(Vec2& min, Vec2& max) const
{
    if (!spriteAsset) return false;
    placeSprite(*this).bounds(min, max);
    return true;
}

} // namespace platform
