#include "platform/ui/Text.hpp"

#include "platform/render/TextCache.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Outline.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

const ClassInfo& Text::info()
{
    static const ClassInfo info = ClassBuilder<Text>("Text")
                                      .fields()
                                      .build();
    return info;
}

TextStyle Text::style(float canvasScale, float rectWidth) const
{
    TextStyle s;
    s.pixelSize = std::max(1, int(std::lround(float(fontSize) * canvasScale)));
    s.color = color;
    s.align = alignment;
    s.wrapWidth = wrap ? std::max(1, int(std::lround(rectWidth * canvasScale))) : 0;
    if (auto* outline = object().get<Outline>(); outline && outline->enabled()) {
        s.outline = TextOutline{outline->color, std::max(1, int(std::lround(outline->width * canvasScale)))};
    }
    return s;
}

void Text::drawUi(DrawContext& context, const Canvas& canvas, const UiRect& rect)
{
    if (value.empty()) return;
    Vec2 topLeft, size;
    canvas.toScreen(rect, topLeft, size);
    TextStyle s = style(canvas.scale(), rect.size.x);
    Vec2 box = context.text.get(value, s).size;
    Vec2 at = topLeft;
    switch (alignment) {
    case TextAlign::Left: break;
    case TextAlign::Center: at.x += (size.x - box.x) / 2; break;
    case TextAlign::Right: at.x += size.x - box.x; break;
    }
    switch (verticalAlignment) {
    case TextVerticalAlign::Top: break;
    case TextVerticalAlign::Middle: at.y += (size.y - box.y) / 2; break;
    case TextVerticalAlign::Bottom: at.y += size.y - box.y; break;
    }
    context.text.draw(value, s, {std::round(at.x), std::round(at.y)});
}

} // namespace platform
