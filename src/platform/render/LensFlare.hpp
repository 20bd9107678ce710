#pragma once
// A glow at the object: its sprite (a soft circle when none) of size x
// brightness world units, tinted by color with alpha scaled by brightness up to
// 1. Brightness 0 draws nothing; above 1 the glow only grows.

#include "platform/render/WorldDrawable.hpp"

namespace platform {

class LensFlare : public WorldDrawable {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(LensFlare)
    VESKELIN_FIELD(float, brightness, 1)
    VESKELIN_FIELD(float, size, 1)
    VESKELIN_FIELD(Color, color)
    VESKELIN_FIELD(Asset<SpriteAsset>, sprite)
    VESKELIN_BASE_FIELD(sortingLayer)
    VESKELIN_BASE_FIELD(orderInLayer)

    void draw(DrawContext& context) override;
    bool worldBounds(Vec2& min, Vec2& max) const override;
};

} // namespace platform
