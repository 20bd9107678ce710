#pragma once
// A text shown in the world, centred on its object (score pop-ups that travel
// with the course). size is the text's height in world units; the pixel size
// follows the camera, so the text keeps its place and size as the view zooms.
// Its colour's alpha fades it; an outline keeps it readable over any ground.

#include "platform/render/WorldDrawable.hpp"
#include "platform/ui/TextHolder.hpp"

#include <string>

namespace platform {

class WorldText : public WorldDrawable, public TextHolder {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(WorldText)
    VESKELIN_NAMED_FIELD(std::string, value, text)
    VESKELIN_FIELD(float, size, 0.2f)
    VESKELIN_FIELD(Color, color, 1, 1, 1, 1)
    VESKELIN_FIELD(bool, outline, true)
    VESKELIN_FIELD(Color, outlineColor, 0, 0, 0, 1)
    VESKELIN_BASE_FIELD(sortingLayer)
    VESKELIN_BASE_FIELD(orderInLayer)

    void setText(std::string text) override { value = std::move(text); }
    const std::string& text() const override { return value; }

    void draw(DrawContext& context) override;
    bool worldBounds(Vec2& min, Vec2& max) const override;
};

} // namespace platform
