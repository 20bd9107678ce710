/*
 * Draws the focus mark as three nested rectangular frames, dark, bright, dark, each made of four
 * filled bars. The canvas rectangle is first converted to logical screen pixels, so the mark keeps
 * its thickness whatever the canvas scale.
 */
#include "platform/ui/FocusMark.hpp"

#include "platform/render/Drawable.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/ui/Canvas.hpp"

namespace platform {
namespace {

constexpr float kGap = 5;      // logical pixels between the element and the frame
constexpr float kFrame = 5;    // the bright part
constexpr float kEdge = 2;     // the dark line on each side of it
constexpr Color kBright{0.996f, 0.906f, 0.380f, 1}; // #fee761
constexpr Color kDark{0.102f, 0.110f, 0.173f, 1};   // #1a1c2c

// The side bars are shortened by the width at both ends, so no corner is painted twice, which
// would show with a translucent colour.
void frame(Renderer& r, Vec2 topLeft, Vec2 size, float width, Color color)
{
    r.fillRect(topLeft, {size.x, width}, color);
    r.fillRect({topLeft.x, topLeft.y + size.y - width}, {size.x, width}, color);
    r.fillRect({topLeft.x, topLeft.y + width}, {width, size.y - 2 * width}, color);
    r.fillRect({topLeft.x + size.x - width, topLeft.y + width}, {width, size.y - 2 * width}, color);
}

} // namespace

void drawFocusMark(DrawContext& context, const Canvas& canvas, const UiRect& rect)
{
    Vec2 topLeft, size;
    canvas.toScreen(rect, topLeft, size);
    float out = kGap + kFrame + kEdge;
    Vec2 outerTopLeft{topLeft.x - out, topLeft.y - out};
    Vec2 outerSize{size.x + 2 * out, size.y + 2 * out};
    frame(context.renderer, outerTopLeft, outerSize, kEdge, kDark);
    frame(context.renderer, {outerTopLeft.x + kEdge, outerTopLeft.y + kEdge}, {outerSize.x - 2 * kEdge, outerSize.y - 2 * kEdge},
          kFrame, kBright);
    float inner = kEdge + kFrame;
    frame(context.renderer, {outerTopLeft.x + inner, outerTopLeft.y + inner},
          {outerSize.x - 2 * inner, outerSize.y - 2 * inner}, kEdge, kDark);
}

} // namespace platform
