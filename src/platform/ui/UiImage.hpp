#pragma once
// The "Image" component of scene files (UiImage in C++, beside the pixel Image).
// A sprite stretched over its element's rectangle, tinted by color; with no
// sprite, a rectangle of solid colour. fillAmount (0..1) shows only the left
// part of the rectangle and of the sprite (a horizontal fill, for bars).
// A raycast target unless told otherwise.

#include "platform/render/Drawable.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/ui/UiGraphic.hpp"

namespace platform {

class UiImage : public Behaviour, public UiGraphic, public SpriteHolder, public Tinted {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(UiImage)
    VESKELIN_NAMED_FIELD(Asset<SpriteAsset>, spriteAsset, sprite)
    VESKELIN_FIELD(Color, color, 1, 1, 1, 1)
    VESKELIN_FIELD(float, fillAmount, 1)
    VESKELIN_FIELD(bool, raycastTarget, true)

    void setSprite(const Asset<SpriteAsset>& sprite) override { spriteAsset = sprite; }
    const Asset<SpriteAsset>& sprite() const override { return spriteAsset; }
    Color tint() const override { return color; }
    void setTint(Color colour) override { color = colour; }

    bool isRaycastTarget() const override { return raycastTarget; }
    void drawUi(DrawContext& context, const Canvas& canvas, const UiRect& rect) override;
};

} // namespace platform
