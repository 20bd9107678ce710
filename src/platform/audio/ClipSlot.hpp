#pragma once
// A clip's samples as the mix plays them. Its length is known from the start; the samples may
// arrive later from the synthesis worker, either whole (`pcm`) or as a stream mixed a stretch at
// a time (a tune). The worker fills `pcm` or `stream` once and then sets `ready` (release); a
// reader that sees `ready` (acquire) may read them from any thread, and nobody writes them again.

#include "platform/audio/ClipStream.hpp"
#include "platform/audio/Pcm.hpp"

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

struct ClipSlot {
    std::size_t frames = 0;
    int channels = 1;
    Pcm pcm;
    std::shared_ptr<const ClipStream> stream;
    std::atomic<bool> ready{false};

    bool isReady() const { return ready.load(std::memory_order_acquire); }
    // Frames [from, from + count) of a ready clip, interleaved: straight from `pcm`, or rendered
    // from the stream into `scratch` (which grows to fit and is reused).
    const float* read(std::size_t from, std::size_t count, std::vector<float>& scratch) const
    {
        const auto width = static_cast<std::size_t>(channels);
        if (!stream) return pcm.samples.data() + width * from;
        if (scratch.size() < width * count) scratch.resize(width * count);
        stream->render(from, count, scratch.data());
        return scratch.data();
    }
};

} // namespace platform
