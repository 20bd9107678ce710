#include "platform/sequence/Scheduler.hpp"

#include "platform/core/Prefetch.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/Behaviour.hpp"

#include <algorithm>
#include <cassert>

namespace platform {

namespace {
// Rounding must not cost a wait a whole extra frame: neither in accumulated
// time nor in a duration given in single precision (0.3f is 0.3 + 1.2e-8).
constexpr double timeTolerance = 1e-6;
} // namespace

Scheduler::~Scheduler()
{
    // Every sequence reads as ended before any frame goes, so that a frame's
    // locals cannot stop or await one that is half destroyed.
    for (Slot& slot : slots_) slot.done = slot.record->done = true;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (auto handle = std::exchange(slots_[i].handle, {})) handle.destroy();
    }
}

SequenceHandle Scheduler::start(Behaviour& owner, Sequence sequence, std::string name)
{
    auto handle = sequence.release();
    if (!handle) return {};
    auto record = std::make_shared<SequenceRecord>();
    record->owner = &owner;
    record->name = std::move(name);
    record->slot = slots_.size();
    handle.promise().scheduler = this;
    Slot& slot = slots_.emplace_back();
    slot.handle = handle;
    slot.record = record;
    slot.owner = &owner;
    resume(record->slot);
    return SequenceHandle{record};
}

void Scheduler::resume(std::size_t at)
{
    Slot& slot = slots_[at];
    if (slot.done || slot.running) return;
    slot.running = true;
    if (slot.kind == WaitKind::Until || slot.kind == WaitKind::While) slot.record->condition = nullptr;
    slot.kind = WaitKind::None;
    // The sequence may start others, which grows the slots: look it up again after.
    const auto handle = slot.handle;
    const std::size_t outer = std::exchange(current_, at);
    handle.resume();
    current_ = outer;
    Slot& after = slots_[at];
    after.running = false;
    if (after.done || after.handle.done()) finish(at, !after.done);
}

void Scheduler::yielded(std::coroutine_handle<Sequence::promise_type> handle, Wait& wait)
{
    Slot& slot = slots_[current_];
    assert(slot.handle == handle && "a sequence was resumed outside its scheduler");
    (void)handle;
    slot.kind = wait.kind;
    slot.mark = time_.frameCount();
    switch (wait.kind) {
    case WaitKind::GameTime: slot.deadline = time_.frameGameTime() + wait.seconds; break;
    case WaitKind::RealTime: slot.deadline = time_.realTime() + wait.seconds; break;
    case WaitKind::FixedStep:
        slot.mark = time_.fixedStepCount();
        fixedStepWaits_ = true;
        break;
    case WaitKind::EndOfFrame:
        slot.mark = time_.frameCount() + (inEndPhase_ ? 1 : 0);
        endOfFrameWaits_ = true;
        break;
    case WaitKind::Until:
    case WaitKind::While:
        if (wait.condition) slot.record->condition = std::move(*wait.condition);
        break;
    default: break;
    }
}

void Scheduler::awaits(std::coroutine_handle<Sequence::promise_type> handle, const std::weak_ptr<SequenceRecord>& other)
{
    Slot& slot = slots_[current_];
    assert(slot.handle == handle && "a sequence was resumed outside its scheduler");
    (void)handle;
    slot.kind = WaitKind::Sequence;
    slot.mark = time_.frameCount();
    slot.record->awaited = other;
    if (auto awaited = other.lock()) awaited->waiter = slot.record;
}

void Scheduler::end(Slot& slot)
{
    slot.done = true;
    slot.record->done = true;
    ++ended_;
}

void Scheduler::finish(std::size_t at, bool completed)
{
    Slot& slot = slots_[at];
    if (!slot.done) end(slot);
    // The record outlives this call (its slot holds it until compaction); the
    // slot itself may move while the frame's locals are destroyed.
    SequenceRecord& record = *slot.record;
    auto handle = std::exchange(slot.handle, {});
    record.condition = nullptr;
    if (handle) handle.destroy();
    // Awaiting a sequence behaves like a call: the waiter goes on at once.
    if (!completed) return;
    if (auto waiter = record.waiter.lock()) {
        if (!waiter->done && slots_[waiter->slot].kind == WaitKind::Sequence && waiter->awaited.lock().get() == &record) {
            resume(waiter->slot);
        }
    }
}

void Scheduler::stop(SequenceRecord& record)
{
    if (record.done) return;
    Slot& slot = slots_[record.slot];
    if (slot.running) {
        end(slot); // finished by resume() at its next wait
        return;
    }
    finish(record.slot, false);
}

void Scheduler::stopAll(const Behaviour& owner)
{
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].owner == &owner && !slots_[i].done) stop(*slots_[i].record);
    }
}

void Scheduler::stopNamed(const Behaviour& owner, std::string_view name)
{
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].owner == &owner && !slots_[i].done && slots_[i].record->name == name) stop(*slots_[i].record);
    }
}

bool Scheduler::isRunning(const Behaviour& owner, std::string_view name) const
{
    return std::any_of(slots_.begin(), slots_.end(), [&](const Slot& slot) {
        return !slot.done && slot.owner == &owner && slot.record->name == name;
    });
}

template <class Due, class Ready>
void Scheduler::resumeWhere(Due due, Ready ready)
{
    // Sequences started during the pass are appended and wait for a later
    // pass; slots move only in compact(), after the pass.
    const std::size_t count = slots_.size();
    constexpr std::size_t distance = prefetchDistanceFor(9);  // a resume to the next wait
    for (std::size_t i = 0; i < count; ++i) {
        if (i + distance < count) {
            // A sequence about to run reads its frame and, nearly always, its behaviour.
            const Slot& ahead = slots_[i + distance];
            if (!ahead.done && ahead.kind != WaitKind::None && due(ahead)) {
                prefetchSpan<prefetchBytes>(ahead.handle.address());
                prefetchBehaviour(ahead.owner);
            }
        }
        const Slot& slot = slots_[i];
        if (!slot.done && !slot.running && slot.kind != WaitKind::None && ready(slot)) resume(i);
    }
    compact();
}

void Scheduler::resumeFixedStep()
{
    if (!fixedStepWaits_) return;
    fixedStepWaits_ = false; // raised again by every wait yielded during the pass
    const auto step = time_.fixedStepCount();
    auto isStepWait = [](const Slot& s) { return s.kind == WaitKind::FixedStep; };
    resumeWhere(isStepWait, [this, step](const Slot& s) {
        if (s.kind != WaitKind::FixedStep) return false;
        if (s.mark < step) return true;
        fixedStepWaits_ = true;
        return false;
    });
}

void Scheduler::resumeFrame()
{
    const auto frame = time_.frameCount();
    const double game = time_.frameGameTime();
    const double real = time_.realTime();
    // Everything but the conditions, which only the pass itself may test.
    auto due = [&](const Slot& s) {
        if (s.mark >= frame) return false;
        switch (s.kind) {
        case WaitKind::NextFrame:
        case WaitKind::Until:
        case WaitKind::While:
        case WaitKind::Sequence: return true;
        case WaitKind::GameTime: return game + timeTolerance >= s.deadline;
        case WaitKind::RealTime: return real + timeTolerance >= s.deadline;
        default: return false;
        }
    };
    resumeWhere(due, [&](const Slot& s) {
        if (!due(s)) return false;
        switch (s.kind) {
        case WaitKind::Until: return !s.record->condition || s.record->condition();
        case WaitKind::While: return !s.record->condition || !s.record->condition();
        case WaitKind::Sequence: {
            auto awaited = s.record->awaited.lock();
            return !awaited || awaited->done;
        }
        default: return true;
        }
    });
}

void Scheduler::resumeEndOfFrame()
{
    if (!endOfFrameWaits_) return;
    endOfFrameWaits_ = false; // raised again by every wait yielded or left waiting during the pass
    inEndPhase_ = true;
    const auto frame = time_.frameCount();
    auto isEndWait = [](const Slot& s) { return s.kind == WaitKind::EndOfFrame; };
    resumeWhere(isEndWait, [this, frame](const Slot& s) {
        if (s.kind != WaitKind::EndOfFrame) return false;
        if (s.mark <= frame) return true;
        endOfFrameWaits_ = true;
        return false;
    });
    inEndPhase_ = false;
}

void Scheduler::compact()
{
    // Ended slots are skipped cheaply, so they are swept only once they are a
    // good share of the list: each sweep renumbers the records behind the first gap.
    if (ended_ == 0 || ended_ * 4 < slots_.size()) return;
    ended_ = 0;
    auto isDone = [](const Slot& slot) { return slot.done; };
    const auto first = static_cast<std::size_t>(std::find_if(slots_.begin(), slots_.end(), isDone) - slots_.begin());
    slots_.erase(std::remove_if(slots_.begin() + static_cast<std::ptrdiff_t>(first), slots_.end(), isDone), slots_.end());
    for (std::size_t i = first; i < slots_.size(); ++i) slots_[i].record->slot = i;
}

} // namespace platform
