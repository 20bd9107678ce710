/*
 * Counts short frames while vsync holds; once it is given up, returns what is left of each frame's
 * time.
 */
#include "platform/app/FramePacer.hpp"

namespace platform {

FramePacer::FramePacer(bool vsync, int refreshRate)
    : vsync_(vsync), refresh_(1.0 / (refreshRate > 0 ? refreshRate : 60))
{
}

double FramePacer::waitAfter(double frameSeconds, int targetFrameRate)
{
    if (vsync_) {
        // At 60 Hz a refresh is 16.7 ms, so frames below 12.5 ms count as short.
        if (frameSeconds < refresh_ * 0.75) ++shortFrames_;
        else if (shortFrames_ > 0) --shortFrames_;
        if (shortFrames_ < kUnpacedFrames) return 0;
        vsync_ = false;
    }
    const int fps = targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate;
    const double wait = 1.0 / fps - frameSeconds;
    return wait > 0 ? wait : 0;
}

} // namespace platform
