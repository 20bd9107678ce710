#pragma once
// How a text is drawn: pixel height, colour, outline, alignment and wrapping.

#include "platform/math/Vec.hpp"

#include <optional>

namespace platform {

enum class TextAlign { Left, Center, Right };

struct TextOutline {
    Color color{0, 0, 0, 1};
    int width = 1; // pixels around every glyph, > 0
};

struct TextStyle {
    int pixelSize = 24;
    Color color;
    std::optional<TextOutline> outline;
    // Where each line sits inside the text's box.
    TextAlign align = TextAlign::Left;
    // The box's width in pixels; lines are word-wrapped to it. 0: no wrapping, the
    // box is as wide as the widest line.
    int wrapWidth = 0;
};

} // namespace platform
