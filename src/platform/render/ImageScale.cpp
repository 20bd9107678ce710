/*
 * Enlarges by walking the output and dividing back to the source: at factor 3, output columns 0 to
 * 2 read source column 0.
 */
#include "platform/render/ImageScale.hpp"

#include <cassert>

namespace platform {

Image scaleNearest(const Image& image, int factor)
{
    assert(factor >= 1);
    Image out(image.width() * factor, image.height() * factor);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, image.pixel(x / factor, y / factor));
    }
    return out;
}

} // namespace platform
