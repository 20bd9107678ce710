/*
 * Places a sprite in the world from its object's pose and hands it to the renderer as a tinted
 * quad. Drawing and bounds share placeSprite, so the box reported follows the same placement as
 * the picture. placeSprite needs a sprite asset, so both callers return early without one.
 */
#include "platform/render/SpriteRenderer.hpp"

#include "platform/render/Renderer.hpp"
#include "platform/render/WorldQuad.hpp"
#include "platform/scene/SceneObject.hpp"

namespace platform {

namespace {
struct PlacedSprite {
    WorldQuad quad;
    Turn turn;  // by quad.angleDeg
};

PlacedSprite placeSprite(const SpriteRenderer& r)
{
    const Sprite& s = r.spriteAsset->sprite;
    const Pose2D at = Pose2D::of(r.object());
    WorldQuad quad = WorldQuad::onObject(at, s.worldSize(), s.pivot, r.flipX, r.flipY);
    // Scaled first, then turned with the object: offset (1, 0) at scale (2, 1) moves the centre 2
    // units along the object's turned x axis. flipX and flipY do not mirror the offset.
    quad.center += at.turn({r.offset.x * at.scale.x, r.offset.y * at.scale.y});
    return {quad, at.turn};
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
    QuadDesc quad = placeSprite(*this).quad.toScreen(context);
    quad.texture = context.texture(*spriteAsset.get());
    quad.tint = color;
    quad.flipX = flipX;
    quad.flipY = flipY;
    context.renderer.drawQuad(quad);
}

bool SpriteRenderer::worldBounds(Vec2& min, Vec2& max) const
{
    // min and max are left untouched when there is no sprite.
    if (!spriteAsset) return false;
    const PlacedSprite placed = placeSprite(*this);
    placed.quad.bounds(placed.turn, min, max);
    return true;
}

} // namespace platform
