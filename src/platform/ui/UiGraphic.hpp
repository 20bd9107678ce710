#pragma once
// A UI component that draws inside its element's rectangle (Image, Text). The
// Canvas draws them in hierarchy order; the UiSystem hit-tests those that are
// raycast targets.

#include "platform/render/Drawable.hpp"
#include "platform/ui/UiRect.hpp"

namespace platform {

class Canvas;

class UiGraphic {
public:
    virtual ~UiGraphic() = default;
    // Whether a press over it lands on the UI (and not on the world).
    virtual bool isRaycastTarget() const = 0;
    // rect is the element's rectangle in canvas pixels; the canvas maps it to the screen.
    virtual void drawUi(DrawContext& context, const Canvas& canvas, const UiRect& rect) = 0;
};

} // namespace platform
