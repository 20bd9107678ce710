#pragma once
// Timed sequences: C++20 coroutines owned by a behaviour.
//
//   Sequence MoveByPad::blink()
//   {
//       co_await waitGame(0.2);       // game time: stops while the time scale is 0
//       co_await waitReal(1.0);       // real time: runs while paused
//       co_await nextFrame();
//       co_await endOfFrame();
//       co_await fixedStep();         // after the next physics step
//       co_await until([&] { return ready; });
//       co_await whileHolds([&] { return busy; });
//       co_await startSequence(other());   // waits until the other sequence ends
//   }
//
// A sequence started during a frame runs at once up to its first wait. Every
// wait yielded in frame N is first tested in frame N+1, except end-of-frame
// waits (end of frame N, or of N+1 when yielded during the end-of-frame phase)
// and fixed-step waits (after the next physics step). A sequence ends with its
// behaviour's destruction or its object's deactivation, not when the behaviour
// is merely disabled.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace platform {

class Behaviour;
class Scheduler;
struct SequenceRecord;

enum class WaitKind : std::uint8_t { None, NextFrame, EndOfFrame, FixedStep, GameTime, RealTime, Until, While, Sequence };

// The coroutine type. Returned by a sequence function; starting it hands it to
// the scheduler. A Sequence that is never started is destroyed unrun.
class Sequence {
public:
    struct promise_type {
        // Set when the sequence starts; a wait reports to its scheduler.
        Scheduler* scheduler = nullptr;

        // Frames come from a pool so that the running sequences sit together
        // in memory (see FramePool.hpp).
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Sequence get_return_object() { return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    std::coroutine_handle<promise_type> release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

// A handle to a running sequence; empty once it has ended. Awaiting a handle
// waits until that sequence ends (at once if it already has).
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceRecord> record) : record_(std::move(record)) {}

    bool running() const;
    const std::weak_ptr<SequenceRecord>& record() const { return record_; }

    bool await_ready() const noexcept { return !running(); }
    void await_suspend(std::coroutine_handle<Sequence::promise_type> waiter) const;
    void await_resume() const noexcept {}

private:
    std::weak_ptr<SequenceRecord> record_;
};

// One awaitable for every clock; build it with the functions below. It lives
// in the waiting sequence's frame, so it is kept small: only until and while
// waits carry a condition.
struct Wait {
    WaitKind kind;
    double seconds = 0;
    std::unique_ptr<std::function<bool()>> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Sequence::promise_type> handle);
    void await_resume() const noexcept {}
};

// Seconds of game time; 0 or less ends in the next frame even at time scale 0.
Wait waitGame(double seconds);
// Seconds of real time, unaffected by the time scale.
Wait waitReal(double seconds);
Wait nextFrame();
Wait endOfFrame();
// Resumes after the next physics step; does not run at time scale 0.
Wait fixedStep();
// Tested once a frame from the next frame on.
Wait until(std::function<bool()> condition);
Wait whileHolds(std::function<bool()> condition);

// What handles see of one sequence, and what its waits need beyond the
// scheduler's own slot (which holds the frame, the wait kind and its time).
struct SequenceRecord {
    Behaviour* owner = nullptr;
    std::string name;
    std::function<bool()> condition;  // of an until or while wait
    std::weak_ptr<SequenceRecord> awaited;
    std::weak_ptr<SequenceRecord> waiter;
    std::size_t slot = 0;             // place in the scheduler's slots while not done
    bool done = false;
};

} // namespace platform
