#pragma once
// Draws one sprite at its object: world size = the sprite's size in world
// units (pixels / pixelsPerUnit) times the object's lossy scale, placed by the
// sprite's pivot and moved by offset, turned by the object's z rotation,
// tinted by color.

#include "platform/render/WorldDrawable.hpp"

namespace platform {

class SpriteRenderer : public WorldDrawable, public SpriteHolder {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(SpriteRenderer)
    VESKELIN_NAMED_FIELD(Asset<SpriteAsset>, spriteAsset, sprite)  // none draws nothing
    VESKELIN_FIELD(Color, color)
    VESKELIN_FIELD(bool, flipX, false)
    VESKELIN_FIELD(bool, flipY, false)
    // Moves the picture from the object's origin, in the object's local space
    // before its scale, so it mirrors with a negative scale: a sprite placed by
    // its feet can be centred on a body that turns over about its middle.
    VESKELIN_FIELD(Vec2, offset)
    VESKELIN_BASE_FIELD(sortingLayer)
    VESKELIN_BASE_FIELD(orderInLayer)

    void setSprite(const Asset<SpriteAsset>& sprite) override { spriteAsset = sprite; }
    const Asset<SpriteAsset>& sprite() const override { return spriteAsset; }

    void draw(DrawContext& context) override;
    bool worldBounds(Vec2& min, Vec2& max) const override;
};

} // namespace platform
