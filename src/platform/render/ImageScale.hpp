#pragma once
// Enlarging pixel art without blurring it.

#include "platform/render/Image.hpp"

namespace platform {

// Every pixel of image becomes a factor x factor block; factor must be at least 1 (asserted).
Image scaleNearest(const Image& image, int factor);

} // namespace platform
