/*
 * Draws text by splitting each line into stretches that share a font, measuring them and blending
 * their glyphs onto one image. Rendering first finds the line metrics, then lays out the lines
 * using the same measurement that later aligns them, sizes the box and draws outlines before
 * fills. Measuring and drawing both advance by the width of the plain font, and they must keep
 * agreeing for alignment to hold.
 */
#include "platform/render/TextRenderer.hpp"

#include "platform/render/SurfaceConvert.hpp"
#include "platform/render/TextLayout.hpp"
#include "platform/render/Utf8.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cassert>

namespace platform {

TextRenderer::TextRenderer() : TextRenderer(FontSet::discover()) {}

TextRenderer::TextRenderer(std::vector<FontFile> fonts) : fonts_(std::move(fonts)) {}

// Joins neighbouring characters with the same font into one run. The original bytes are copied,
// not re-encoded; nextCodepoint moves pos forward on malformed input too, so the loop ends.
std::vector<TextRenderer::Run> TextRenderer::runs(std::string_view line)
{
    std::vector<Run> out;
    for (std::size_t pos = 0; pos < line.size();) {
        std::size_t start = pos;
        std::size_t font = fonts_.fontFor(nextCodepoint(line, pos));
        if (out.empty() || out.back().font != font) out.push_back({font, {}});
        out.back().text += line.substr(start, pos - start);
    }
    return out;
}

int TextRenderer::measure(std::string_view line, int pixelSize)
{
    if (fonts_.empty()) return 0;
    int width = 0;
    for (const Run& run : runs(line)) {
        int w = 0;
        TTF_Font* font = fonts_.font(run.font, pixelSize);
        // A run whose font is missing or cannot be measured adds no width.
        if (font && TTF_SizeUTF8(font, run.text.c_str(), &w, nullptr) == 0) width += w;
    }
    return width;
}

// outline > 0 draws the outline glyphs (which SDL_ttf makes larger by the
// outline on every side) instead of the fill.
void TextRenderer::drawLine(Image& target, const std::vector<Run>& lineRuns, int x, int baseline, int pixelSize,
                            int outline, Color color)
{
    Rgba8 rgb = Rgba8::from(color);
    // Opaque on purpose: the alpha is applied once, by blendOver below. Putting it here as well
    // would fade the text twice.
    SDL_Color fg{rgb.r, rgb.g, rgb.b, 255};
    for (const Run& run : lineRuns) {
        TTF_Font* plain = fonts_.font(run.font, pixelSize);
        TTF_Font* font = outline > 0 ? fonts_.font(run.font, pixelSize, outline) : plain;
        if (!plain || !font) continue;
        int advance = 0;
        // The advance comes from the plain font in the outline pass as well; the larger outline
        // glyphs would otherwise drift away from their fills.
        TTF_SizeUTF8(plain, run.text.c_str(), &advance, nullptr);
        SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, run.text.c_str(), fg));
        if (glyphs) {
            Image image = imageFromSurface(glyphs.get());
            // Moving left and up by the outline width cancels the border around outlined glyphs.
            // Subtracting each font's own ascent puts runs of different fonts on the same
            // baseline.
            target.blendOver(image, x - outline, baseline - TTF_FontAscent(plain) - outline, color.a);
        }
        x += advance;
    }
}

Image TextRenderer::render(std::string_view text, const TextStyle& style)
{
    assert(style.pixelSize > 0);
    if (fonts_.empty() || text.empty()) return {};
    int size = style.pixelSize;
    int pad = style.outline ? style.outline->width : 0;

    int ascent = 0, lineSkip = 0;
    // Takes the largest metrics over all fonts in the set, not just those this text uses, so line
    // height does not change with the characters shown.
    for (std::size_t i = 0; i < fonts_.count(); ++i) {
        if (TTF_Font* font = fonts_.font(i, size)) {
            ascent = std::max(ascent, TTF_FontAscent(font));
            lineSkip = std::max(lineSkip, TTF_FontLineSkip(font));
        }
    }
    std::vector<std::string> lines =
        layoutLines(text, style.wrapWidth, [&](std::string_view s) { return measure(s, size); });
    std::vector<int> widths;
    int boxWidth = style.wrapWidth;
    for (const std::string& line : lines) {
        widths.push_back(measure(line, size));
        if (style.wrapWidth <= 0) boxWidth = std::max(boxWidth, widths.back());
    }
    // Unwrapped text whose lines all measure 0, such as a lone newline, ends here with an empty
    // image.
    if (boxWidth <= 0 || lineSkip <= 0) return {};

    // Three lines with a line skip of 30 and an outline of 2 make a height of 3 * 30 + 4 = 94.
    Image image(boxWidth + 2 * pad, static_cast<int>(lines.size()) * lineSkip + 2 * pad);
    std::vector<std::vector<Run>> lineRuns;
    for (const std::string& line : lines) lineRuns.push_back(runs(line));
    auto lineX = [&](std::size_t i) {
        int spare = boxWidth - widths[i];
        switch (style.align) {
        case TextAlign::Left: return pad;
        case TextAlign::Center: return pad + spare / 2;
        case TextAlign::Right: return pad + spare;
        }
        return pad;
    };
    // All outlines first, so no outline covers a neighbouring glyph's fill.
    for (int pass = style.outline ? 0 : 1; pass < 2; ++pass) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            int baseline = pad + static_cast<int>(i) * lineSkip + ascent;
            if (pass == 0) {
                drawLine(image, lineRuns[i], lineX(i), baseline, size, pad, style.outline->color);
            } else {
                drawLine(image, lineRuns[i], lineX(i), baseline, size, 0, style.color);
            }
        }
    }
    return image;
}

} // namespace platform
