/*
 * Hands out rectangles on one atlas page. It tries released places first, then room on existing
 * shelves, then a new shelf below the last. live_ counts the places in use, and when it returns to
 * zero the whole layout is dropped.
 */
#include "platform/render/AtlasPacker.hpp"

namespace platform {

namespace {
constexpr int kGap = 1;
}

std::optional<PixelRect> AtlasPacker::place(int w, int h)
{
    if (w <= 0 || h <= 0 || w > width_ || h > height_) return std::nullopt;
    // The smallest released place it fits, so that big places stay for big images.
    auto best = released_.end();
    for (auto it = released_.begin(); it != released_.end(); ++it) {
        if (it->w >= w && it->h >= h && (best == released_.end() || it->w * it->h < best->w * best->h)) best = it;
    }
    if (best != released_.end()) {
        // The whole old place is returned, so it can be larger than asked and keeps its full size
        // for later reuse.
        PixelRect r = *best;
        released_.erase(best);
        ++live_;
        return r;
    }
    for (Shelf& s : shelves_) {
        // The gap is not needed at the page's edge: with width 64 and 33 used, 31 still fits.
        if (h <= s.height && s.usedWidth + w <= width_) {
            PixelRect r{s.usedWidth, s.y, w, h};
            s.usedWidth += w + kGap;
            ++live_;
            return r;
        }
    }
    int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height + kGap;
    if (top + h > height_) return std::nullopt;
    shelves_.push_back({top, h, w + kGap});
    ++live_;
    return PixelRect{0, top, w, h};
}

void AtlasPacker::release(PixelRect rect)
{
    --live_;
    if (live_ > 0) {
        released_.push_back(rect);
        return;
    }
    shelves_.clear();
    released_.clear();
}

} // namespace platform
