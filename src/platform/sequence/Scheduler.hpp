#pragma once
// Runs the timed sequences of one world in the frame phases that own them.

#include "platform/sequence/Sequence.hpp"

#include <string_view>
#include <vector>

namespace platform {

class Time;

class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();

    // Starts a sequence on its owner and runs it to its first wait.
    SequenceHandle start(Behaviour& owner, Sequence sequence, std::string name = {});

    // Ends a sequence now; a sequence that is running at this moment ends at
    // its next wait instead.
    void stop(SequenceRecord& record);
    void stopAll(const Behaviour& owner);
    void stopNamed(const Behaviour& owner, std::string_view name);
    bool isRunning(const Behaviour& owner, std::string_view name) const;
    // The sequences that have not ended.
    std::size_t count() const { return slots_.size() - ended_; }
    const Time& time() const { return time_; }

private:
    // The frame loop runs the phases; a yielded wait reports here.
    friend class World;
    friend struct Wait;
    friend class SequenceHandle;
    friend struct Sequence::promise_type;

    // One sequence as the passes see it, in start order. A pass decides from
    // the slot alone whether a sequence is due, so one that is not costs
    // neither its frame nor its record.
    struct Slot {
        std::coroutine_handle<Sequence::promise_type> handle;
        std::shared_ptr<SequenceRecord> record;
        const Behaviour* owner = nullptr;
        double deadline = 0;    // game or real seconds
        // The frame in which the current wait was yielded; for a fixed-step
        // wait the physics step count then, for an end-of-frame wait the frame
        // whose end resumes it.
        std::uint64_t mark = 0;
        WaitKind kind = WaitKind::None;
        bool running = false;
        bool done = false;
    };

    // Frame phases.
    void resumeFixedStep();
    void resumeFrame();
    void resumeEndOfFrame();

    // The name of the sequence running now (for an error it ends with).
    const std::string& runningName() const { return slots_[current_].record->name; }
    // The sequence running now yields a wait, or waits for another sequence.
    void yielded(std::coroutine_handle<Sequence::promise_type> handle, Wait& wait);
    void awaits(std::coroutine_handle<Sequence::promise_type> handle, const std::weak_ptr<SequenceRecord>& other);

    // Runs a sequence to its next wait (at its start, or when the sequence it
    // awaits has ended).
    void resume(std::size_t slot);
    // Resumes, in start order, the sequences for which ready() holds; due()
    // is its cheap part without conditions, used to fetch frames ahead.
    template <class Due, class Ready>
    void resumeWhere(Due due, Ready ready);
    void end(Slot& slot);
    void finish(std::size_t slot, bool completed);
    void compact();

    const Time& time_;
    std::vector<Slot> slots_;
    std::size_t ended_ = 0;             // slots of ended sequences not yet compacted away
    std::size_t current_ = 0;           // the slot of the sequence running now
    bool inEndPhase_ = false;           // end-of-frame waits are being resumed
    // Raised by waits yielded for a fixed step or the end of the frame, so
    // that steps and frames without any skip those passes.
    bool fixedStepWaits_ = false;
    bool endOfFrameWaits_ = false;
};

} // namespace platform
