/*
 * Draws a text at its object's place by turning its world height into a pixel size and going
 * through the text cache.
 */
#include "platform/render/WorldText.hpp"

#include "platform/render/TextCache.hpp"
#include "platform/scene/SceneObject.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

const ClassInfo& WorldText::info()
{
    static const ClassInfo info = [] {
        ClassBuilder<WorldText> builder("WorldText");
        builder.fields();
        return builder.build();
    }();
    return info;
}

void WorldText::draw(DrawContext& context)
{
    if (value.empty() || color.a <= 0) return;
    TextStyle style;
    // At 100 pixels per unit, size 0.2 on an unscaled object gives 20. Rounding to whole pixels
    // lets nearby zoom levels share a cached texture.
    style.pixelSize = std::max(6, static_cast<int>(std::lround(size * std::fabs(object().lossyScale().y) * context.pixelsPerUnit)));
    style.color = color;
    style.align = TextAlign::Center;
    if (outline) style.outline = TextOutline{outlineColor, std::max(1, style.pixelSize / 12)};
    const Vec2 centre = context.worldToScreen(object().position());
    // The box is needed to centre the text; the draw below finds the same cache entry.
    const Vec2 box = context.text.get(value, style).size;
    // Whole-pixel corners keep the glyphs from being smeared between pixels.
    context.text.draw(value, style, {std::round(centre.x - box.x / 2), std::round(centre.y - box.y / 2)});
}

bool WorldText::worldBounds(Vec2& min, Vec2& max) const
{
    // A generous box: the text's height each way, and a few glyph widths wide.
    const Vec2 at = object().position().xy();
    const float h = size * std::fabs(object().lossyScale().y);
    // Counts bytes, not characters, so non-ASCII text gets a wider box. Four bytes at height 0.2
    // give a half width of 0.28.
    const Vec2 half{h * 0.35f * static_cast<float>(std::max<std::size_t>(value.size(), 1)), h};
    min = at - half;
    max = at + half;
    return true;
}

} // namespace platform
