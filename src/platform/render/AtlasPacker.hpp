#pragma once
// Where images go on one atlas page: shelves filled left to right, top to
// bottom, each image with a one-texel gap so that its neighbours never bleed
// into its edges. A released place is reused by a later image that fits in it
// (texts come and go with their strings), and an empty page starts over.

#include "platform/render/PixelRect.hpp"

#include <optional>
#include <vector>

namespace platform {

class AtlasPacker {
public:
    AtlasPacker(int width, int height) : width_(width), height_(height) {}

    // A free place of at least w x h; none when the page is too full.
    std::optional<PixelRect> place(int w, int h);
    // `rect` as place() gave it; the place may be given again.
    void release(PixelRect rect);
    bool empty() const { return live_ == 0; }

private:
    struct Shelf {
        int y, height, usedWidth;
    };
    int width_, height_;
    std::vector<Shelf> shelves_;
    std::vector<PixelRect> released_;
    int live_ = 0;
};

} // namespace platform
