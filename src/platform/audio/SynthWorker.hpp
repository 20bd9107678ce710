#pragma once
// Synthesises clips on a thread of its own, so that neither the start-up nor the frame loop
// waits for sound. Clips are made in the order they were added, except that one asked for
// (hurry) moves to the front of those still waiting: the title's tune is made as soon as the
// title plays it. A clip added to be made only when asked for waits until then: a tune nobody
// plays takes no memory. The thread starts with the first clip and ends with the worker; a clip being
// made when the worker ends is finished first.

#include "platform/audio/ClipSlot.hpp"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

class SynthWorker {
public:
    // Fills the slot's pcm (exactly its frames and channels) or its stream; the worker then
    // marks it ready.
    using Synth = std::function<void(ClipSlot&)>;
    enum class When { Soon, Asked };

    SynthWorker() = default;
    ~SynthWorker();
    SynthWorker(const SynthWorker&) = delete;
    SynthWorker& operator=(const SynthWorker&) = delete;

    void add(std::shared_ptr<ClipSlot> slot, Synth synth, When when = When::Soon);
    // Makes the slot next, if it is still waiting.
    void hurry(const ClipSlot& slot);
    // Blocks until the slot is ready (hurrying it first).
    void waitFor(const ClipSlot& slot);

private:
    struct Job {
        std::shared_ptr<ClipSlot> slot;
        Synth synth;
        bool asked = true; // may be made now
    };
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace platform
