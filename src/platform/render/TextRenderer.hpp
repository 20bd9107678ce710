#pragma once
// Renders UTF-8 text into an Image. Each line is split into runs by which font
// of the FontSet provides each character, so "Score 점수 スコア" shows fully;
// runs share one baseline. Lines are laid out by layoutLines and aligned inside
// the box (see TextStyle). The image is the box: its width is the wrap width
// (or the widest line), its height one line skip per line, plus the outline
// width on every side. Colour alpha and outline alpha are applied to the image.
//
// Main thread only. With no usable font, render() gives an empty Image.

#include "platform/render/FontSet.hpp"
#include "platform/render/Image.hpp"
#include "platform/render/TextStyle.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TextRenderer {
public:
    // Fonts from fontconfig (FontSet::discover()).
    TextRenderer();
    explicit TextRenderer(std::vector<FontFile> fonts);

    bool hasFonts() const { return !fonts_.empty(); }
    FontSet& fonts() { return fonts_; }

    Image render(std::string_view text, const TextStyle& style);

    // The width in pixels of one line of text without outline.
    int measure(std::string_view line, int pixelSize);

private:
    struct Run {
        std::size_t font;
        std::string text;
    };
    std::vector<Run> runs(std::string_view line);
    void drawLine(Image& target, const std::vector<Run>& runs, int x, int baseline, int pixelSize, int outline,
                  Color color);

    FontSet fonts_;
};

} // namespace platform
