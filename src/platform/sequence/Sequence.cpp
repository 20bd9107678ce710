/*
 * Connects coroutines to the scheduler: awaiting a Wait or a SequenceHandle records in the running
 * slot what the coroutine waits for, and the scheduler resumes it later. Scheduler::start must set
 * the promise's scheduler before the body first awaits, since both suspend hooks dereference it.
 * Frames come from the frame pool.
 */
#include "platform/sequence/Sequence.hpp"

#include "platform/core/Log.hpp"
#include "platform/sequence/FramePool.hpp"
#include "platform/sequence/Scheduler.hpp"

#include <exception>
#include <utility>

namespace platform {

// Swallowing the error lets the scheduler finish the sequence as completed, so one awaiting it
// still goes on.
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
    logWarning("sequence " + (scheduler ? scheduler->runningName() : std::string("?")) + " ended by an error: " + what);
}

void* Sequence::promise_type::operator new(std::size_t size)
{
    return frame_pool::allocate(size);
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept
{
    // The size picks the free list, so it must match the allocation's.
    frame_pool::release(frame, size);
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

bool SequenceHandle::running() const
{
    // An expired record also means ended: compaction drops the slot's reference.
    auto record = record_.lock();
    return record && !record->done;
}

void SequenceHandle::await_suspend(std::coroutine_handle<Sequence::promise_type> waiter) const
{
    waiter.promise().scheduler->awaits(waiter, record_);
}

void Wait::await_suspend(std::coroutine_handle<Sequence::promise_type> handle)
{
    handle.promise().scheduler->yielded(handle, *this);
}

// Even waitGame(0) waits for a later frame, because resumeFrame skips marks equal to the current
// frame.
Wait waitGame(double seconds) { return {WaitKind::GameTime, seconds, {}}; }
Wait waitReal(double seconds) { return {WaitKind::RealTime, seconds, {}}; }
Wait nextFrame() { return {WaitKind::NextFrame, 0, {}}; }
Wait endOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
Wait fixedStep() { return {WaitKind::FixedStep, 0, {}}; }
Wait until(std::function<bool()> condition)
{
    return {WaitKind::Until, 0, std::make_unique<std::function<bool()>>(std::move(condition))};
}
Wait whileHolds(std::function<bool()> condition)
{
    return {WaitKind::While, 0, std::make_unique<std::function<bool()>>(std::move(condition))};
}

} // namespace platform
