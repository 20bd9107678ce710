#include "platform/sequence/Scheduler.hpp"

#include "platform/core/Prefetch.hpp"
#include "platform/core/Time.hpp"

#include <algorithm>

namespace platform {

namespace {
// Rounding must not cost a wait a whole extra frame: neither in accumulated
// time nor in a duration given in single precision (0.3f is 0.3 + 1.2e-8).
constexpr double timeTolerance = 1e-6;
} // namespace

Scheduler::~Scheduler()
{
    // Destroy frames while the records are still reachable by their handles.
    for (auto& record : records_) record->done = true;
    records_.clear();
}

SequenceHandle Scheduler::start(Behaviour& owner, Sequence sequence, std::string name)
{
    auto handle = sequence.release();
    if (!handle) return {};
    auto record = std::make_shared<SequenceRecord>();
    record->handle = handle;
    record->owner = &owner;
    record->name = std::move(name);
    record->scheduler = this;
    handle.promise().record = record.get();
    records_.push_back(record);
    resume(*record);
    return SequenceHandle{record};
}

void Scheduler::resume(SequenceRecord& record)
{
    if (record.done || record.running) return;
    record.running = true;
    record.kind = WaitKind::None;
    record.condition = nullptr;
    record.handle.resume();
    record.running = false;
    if (record.done || record.handle.done()) finish(record, !record.done);
}

void Scheduler::finish(SequenceRecord& record, bool completed)
{
    record.done = true;
    finishedSinceCompact_ = true;
    if (record.handle) {
        record.handle.destroy();
        record.handle = {};
    }
    // Awaiting a sequence behaves like a call: the waiter goes on at once.
    if (!completed) return;
    if (auto waiter = record.waiter.lock()) {
        if (waiter->kind == WaitKind::Sequence && waiter->awaited.lock().get() == &record) resume(*waiter);
    }
}

void Scheduler::stop(SequenceRecord& record)
{
    if (record.done) return;
    if (record.running) {
        record.done = true; // finished by resume() at its next wait
        finishedSinceCompact_ = true;
        return;
    }
    finish(record, false);
}

void Scheduler::stopAll(const Behaviour& owner)
{
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i]->owner == &owner) stop(*records_[i]);
    }
}

void Scheduler::stopNamed(const Behaviour& owner, std::string_view name)
{
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (records_[i]->owner == &owner && records_[i]->name == name) stop(*records_[i]);
    }
}

bool Scheduler::isRunning(const Behaviour& owner, std::string_view name) const
{
    return std::any_of(records_.begin(), records_.end(), [&](const auto& record) {
        return !record->done && record->owner == &owner && record->name == name;
    });
}

template <class Ready>
void Scheduler::resumeWhere(Ready ready)
{
    // Sequences started during the pass are appended and wait for a later pass.
    // Records stay in the list until compact(), so plain pointers are safe here.
    const std::size_t count = records_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Two steps ahead: the record first, its coroutine frame once the record is in.
        if (i + 2 * prefetchDistance < count) prefetch(records_[i + 2 * prefetchDistance].get());
        if (i + prefetchDistance < count) {
            const SequenceRecord& ahead = *records_[i + prefetchDistance];
            if (ahead.handle) prefetch(ahead.handle.address());
        }
        SequenceRecord* record = records_[i].get();
        if (!record->done && !record->running && record->kind != WaitKind::None && ready(*record)) {
            resume(*record);
        }
    }
    if (finishedSinceCompact_) compact();
}

void Scheduler::resumeFixedStep()
{
    if (!fixedStepWaits_) return;
    fixedStepWaits_ = false; // raised again by every wait yielded during the pass
    const auto step = time_.fixedStepCount();
    resumeWhere([this, step](const SequenceRecord& r) {
        if (r.kind != WaitKind::FixedStep) return false;
        if (r.yieldStep < step) return true;
        fixedStepWaits_ = true;
        return false;
    });
}

void Scheduler::resumeFrame()
{
    const auto frame = time_.frameCount();
    const double game = time_.frameGameTime();
    const double real = time_.realTime();
    resumeWhere([&](const SequenceRecord& r) {
        if (r.yieldFrame >= frame) return false;
        switch (r.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::GameTime: return game + timeTolerance >= r.deadline;
        case WaitKind::RealTime: return real + timeTolerance >= r.deadline;
        case WaitKind::Until: return !r.condition || r.condition();
        case WaitKind::While: return !r.condition || !r.condition();
        case WaitKind::Sequence: {
            auto awaited = r.awaited.lock();
            return !awaited || awaited->done;
        }
        default: return false;
        }
    });
}

void Scheduler::resumeEndOfFrame()
{
    if (!endOfFrameWaits_) return;
    endOfFrameWaits_ = false; // raised again by every wait yielded or left waiting during the pass
    inEndPhase_ = true;
    const auto frame = time_.frameCount();
    resumeWhere([this, frame](const SequenceRecord& r) {
        if (r.kind != WaitKind::EndOfFrame) return false;
        if (r.endFrame <= frame) return true;
        endOfFrameWaits_ = true;
        return false;
    });
    inEndPhase_ = false;
}

void Scheduler::compact()
{
    finishedSinceCompact_ = false;
    std::erase_if(records_, [](const auto& record) { return record->done && !record->running; });
}

} // namespace platform
