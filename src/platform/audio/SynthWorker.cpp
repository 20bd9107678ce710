/*
 * Runs clip synthesis on one background thread fed by a queue. add queues a job and starts the
 * thread if there is none, hurry marks a job as wanted and moves it to the front, and run takes
 * the first wanted job, synthesises it and marks its slot ready. One mutex guards the queue and
 * the stop flag, and one condition variable wakes both the thread and those waiting for a clip.
 */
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

void SynthWorker::add(std::shared_ptr<ClipSlot> slot, Synth synth, When when)
{
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(slot), std::move(synth), when == When::Soon});
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
}

void SynthWorker::hurry(const ClipSlot& slot)
{
    if (slot.isReady()) return;
    {
        std::lock_guard lock(mutex_);
        auto job = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.slot.get() == &slot; });
        if (job == jobs_.end()) return;
        job->asked = true;
        // Keeps the order of the others: with A B C waiting, hurrying C gives C A B.
        std::rotate(jobs_.begin(), job, std::next(job));
    }
    changed_.notify_all(); // the thread may be idle, waiting for a clip to be asked for
}

// The slot must have been added before, or the wait never ends. One already being made is no
// longer queued, so hurry does nothing and only the wait matters.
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
        auto next = jobs_.end();
        changed_.wait(lock, [&] {
            next = std::find_if(jobs_.begin(), jobs_.end(), [](const Job& j) { return j.asked; });
            return stopping_ || next != jobs_.end();
        });
        if (stopping_) return;
        Job job = std::move(*next);
        jobs_.erase(next);
        // Synthesis runs unlocked so that add and hurry need not wait for it; the job has left the
        // queue and belongs to this thread alone.
        lock.unlock();
        job.synth(*job.slot);
        assert(job.slot->stream || (job.slot->pcm.frames() == job.slot->frames && job.slot->pcm.channels == job.slot->channels));
        lock.lock();
        // Under the lock, so that a waiter cannot miss the change between its test and its wait.
        job.slot->ready.store(true, std::memory_order_release);
        changed_.notify_all();
    }
}

} // namespace platform
