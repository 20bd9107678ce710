#pragma once
// An RGBA8 picture in memory: rows top to bottom, 4 bytes per pixel (r, g, b, a),
// straight (not premultiplied) alpha. Sprites, rendered text and screenshots use it.

#include "platform/math/Vec.hpp"

#include <cstdint>
#include <vector>

namespace platform {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Rgba8, Rgba8) = default;

    // Each channel of a 0..1 colour, clamped and rounded to 0..255.
    static Rgba8 from(Color c);
    Color toColor() const;
};

class Image {
public:
    Image() = default;
    // A transparent black picture; sizes must not be negative.
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // (x, y) must lie inside the picture (asserted).
    Rgba8 pixel(int x, int y) const;
    void setPixel(int x, int y, Rgba8 value);

    // Draws src over this picture with its top-left at (x, y), clipped to this
    // picture, with the usual "over" operator on straight alpha; opacity (0..1)
    // scales src's alpha.
    void blendOver(const Image& src, int x, int y, float opacity = 1.0f);

    // Pixels whose alpha is above zero (tests and checks by eye use it).
    int countOpaque() const;

    // width * height * 4 bytes, rows top to bottom without padding.
    std::uint8_t* data() { return bytes_.data(); }
    const std::uint8_t* data() const { return bytes_.data(); }

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

} // namespace platform
