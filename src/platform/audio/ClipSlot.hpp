#pragma once
// A clip's samples as the mix plays them. Its length is known from the start; the samples may
// arrive later from the synthesis worker. The worker fills `pcm` once and then sets `ready`
// (release); a reader that sees `ready` (acquire) may read `pcm` from any thread, and nobody
// writes it again.

#include "platform/audio/Pcm.hpp"

#include <atomic>
#include <cstddef>

namespace platform {

struct ClipSlot {
    std::size_t frames = 0;
    int channels = 1;
    Pcm pcm;
    std::atomic<bool> ready{false};

    bool isReady() const { return ready.load(std::memory_order_acquire); }
};

} // namespace platform
