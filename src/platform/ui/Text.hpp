#pragma once
// A text inside its element's rectangle. fontSize is in canvas pixels (the
// line's pixel height, scaled with the canvas). Without wrap the text keeps its
// own width and is placed in the rectangle by the alignments; with wrap its
// lines break at the rectangle's width. It is no raycast target unless asked,
// so labels over the play field do not swallow taps.

#include "platform/render/TextStyle.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/ui/TextAlignCodec.hpp"
#include "platform/ui/TextHolder.hpp"
#include "platform/ui/UiGraphic.hpp"

#include <string>

namespace platform {

class Text : public Behaviour, public UiGraphic, public TextHolder, public Tinted {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(Text)
    VESKELIN_NAMED_FIELD(std::string, value, text)
    VESKELIN_FIELD(int, fontSize, 24)
    VESKELIN_FIELD(Color, color, 1, 1, 1, 1)
    VESKELIN_FIELD(TextAlign, alignment, TextAlign::Left)
    VESKELIN_FIELD(TextVerticalAlign, verticalAlignment, TextVerticalAlign::Top)
    VESKELIN_FIELD(bool, wrap, false)
    VESKELIN_FIELD(bool, raycastTarget, false)

    // How the text is drawn on a canvas of this scale (outline from the Outline beside it).
    TextStyle style(float canvasScale, float rectWidth) const;

    void setText(std::string text) override { value = std::move(text); }
    const std::string& text() const override { return value; }
    Color tint() const override { return color; }
    void setTint(Color colour) override { color = colour; }

    bool isRaycastTarget() const override { return raycastTarget; }
    void drawUi(DrawContext& context, const Canvas& canvas, const UiRect& rect) override;
};

} // namespace platform
