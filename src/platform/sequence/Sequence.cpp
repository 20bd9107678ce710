#include "platform/sequence/Sequence.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/sequence/Scheduler.hpp"

#include <exception>
#include <utility>

namespace platform {

void Sequence::promise_type::unhandled_exception()
{
    // A failing sequence ends; the game goes on.
    std::string what = "unknown error";
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    logWarning("sequence " + (record ? record->name : std::string("?")) + " ended by an error: " + what);
}

Sequence& Sequence::operator=(Sequence&& other) noexcept
{
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Sequence::~Sequence()
{
    if (handle_) handle_.destroy();
}

SequenceRecord::~SequenceRecord()
{
    if (handle) handle.destroy();
}

bool SequenceHandle::running() const
{
    auto record = record_.lock();
    return record && !record->done;
}

void SequenceHandle::await_suspend(std::coroutine_handle<Sequence::promise_type> waiter) const
{
    SequenceRecord& self = *waiter.promise().record;
    self.kind = WaitKind::Sequence;
    self.awaited = record_;
    self.yieldFrame = self.scheduler->time().frameCount();
    if (auto awaited = record_.lock()) awaited->waiter = self.weak_from_this();
}

void Wait::await_suspend(std::coroutine_handle<Sequence::promise_type> handle)
{
    SequenceRecord& record = *handle.promise().record;
    const Time& time = record.scheduler->time();
    record.kind = kind;
    record.yieldFrame = time.frameCount();
    record.yieldStep = time.fixedStepCount();
    record.condition = std::move(condition);
    switch (kind) {
    case WaitKind::GameTime: record.deadline = time.frameGameTime() + seconds; break;
    case WaitKind::RealTime: record.deadline = time.realTime() + seconds; break;
    case WaitKind::FixedStep: record.scheduler->noteFixedStepWait(); break;
    case WaitKind::EndOfFrame:
        record.endFrame = time.frameCount() + (record.scheduler->inEndOfFramePhase() ? 1 : 0);
        record.scheduler->noteEndOfFrameWait();
        break;
    default: break;
    }
}

Wait waitGame(double seconds) { return {WaitKind::GameTime, seconds, {}}; }
Wait waitReal(double seconds) { return {WaitKind::RealTime, seconds, {}}; }
Wait nextFrame() { return {WaitKind::NextFrame, 0, {}}; }
Wait endOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
Wait fixedStep() { return {WaitKind::FixedStep, 0, {}}; }
Wait until(std::function<bool()> condition) { return {WaitKind::Until, 0, std::move(condition)}; }
Wait whileHolds(std::function<bool()> condition) { return {WaitKind::While, 0, std::move(condition)}; }

} // namespace platform
