/*
 * Stores pixels as bytes and converts to 0..1 floats wherever colours are mixed. toByte() is the
 * one way back from float to byte, shared by colour conversion and blending. blendOver() goes
 * through pixel() and setPixel(), so it clips first to keep their bounds asserts satisfied.
 */
#include "platform/render/Image.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

namespace {
std::uint8_t toByte(float v)
{
    // Rounds to nearest: 0.5 becomes 127.5 and is stored as 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

Rgba8 Rgba8::from(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

Color Rgba8::toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Image::Image(int width, int height)
    : width_(width), height_(height), bytes_(static_cast<std::size_t>(width) * height * 4, 0)
{
    assert(width >= 0 && height >= 0);
}

Rgba8 Image::pixel(int x, int y) const
{
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    const std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Rgba8 value)
{
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    std::uint8_t* p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = value.r;
    p[1] = value.g;
    p[2] = value.b;
    p[3] = value.a;
}

void Image::blendOver(const Image& src, int x, int y, float opacity)
{
    // With x = -3 the loop starts at target column 0, which reads source column 3.
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width_, x + src.width()), y1 = std::min(height_, y + src.height());
    for (int ty = y0; ty < y1; ++ty) {
        for (int tx = x0; tx < x1; ++tx) {
            Rgba8 s = src.pixel(tx - x, ty - y);
            float sa = s.a / 255.0f * opacity;
            // Besides saving work, this keeps oa above zero for the division in mix.
            if (sa <= 0) continue;
            Rgba8 d = pixel(tx, ty);
            float da = d.a / 255.0f;
            // Half-opaque white over opaque black gives sa 0.5, da 1 and oa 1, so each colour
            // channel ends at 128.
            float oa = sa + da * (1 - sa);
            auto mix = [&](std::uint8_t sc, std::uint8_t dc) {
                return toByte((sc / 255.0f * sa + dc / 255.0f * da * (1 - sa)) / oa);
            };
            setPixel(tx, ty, {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), toByte(oa)});
        }
    }
}

int Image::countOpaque() const
{
    int n = 0;
    // Byte 3 is the first pixel's alpha; steps of 4 stay on alpha.
    for (std::size_t i = 3; i < bytes_.size(); i += 4) n += bytes_[i] > 0;
    return n;
}

} // namespace platform
