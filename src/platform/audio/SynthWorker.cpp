#include "platform/audio/SynthWorker.hpp"

#include <algorithm>
#include <cassert>

namespace platform {

SynthWorker::~SynthWorker()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SynthWorker::add(std::shared_ptr<ClipSlot> slot, Synth synth)
{
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(slot), std::move(synth)});
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
}

void SynthWorker::hurry(const ClipSlot& slot)
{
    if (slot.isReady()) return;
    std::lock_guard lock(mutex_);
    auto job = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.slot.get() == &slot; });
    if (job == jobs_.end() || job == jobs_.begin()) return;
    Job moved = std::move(*job);
    jobs_.erase(job);
    jobs_.push_front(std::move(moved));
}

void SynthWorker::waitFor(const ClipSlot& slot)
{
    hurry(slot);
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return slot.isReady(); });
}

void SynthWorker::run()
{
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        Pcm pcm = job.synth();
        assert(pcm.frames() == job.slot->frames && pcm.channels == job.slot->channels);
        job.slot->pcm = std::move(pcm);
        lock.lock();
        // Under the lock, so that a waiter cannot miss the change between its test and its wait.
        job.slot->ready.store(true, std::memory_order_release);
        changed_.notify_all();
    }
}

} // namespace platform
