#pragma once
// The mark around the element that has the keyboard or gamepad focus: a
// bright frame with a dark edge, a few pixels outside the element, so that it
// reads on light and dark panels alike. Drawn by the element's canvas on top
// of everything else in it.

namespace platform {

struct DrawContext;
struct UiRect;
class Canvas;

void drawFocusMark(DrawContext& context, const Canvas& canvas, const UiRect& rect);

} // namespace platform
