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
    std::size_t count() const { return records_.size(); }
    const Time& time() const { return time_; }

private:
    // The frame loop runs the phases; a yielded wait tells which are needed.
    friend class World;
    friend struct Wait;

    // Frame phases.
    void resumeFixedStep();
    void resumeFrame();
    void resumeEndOfFrame();

    // True while end-of-frame waits are being resumed.
    bool inEndOfFramePhase() const { return inEndPhase_; }
    // Called when a sequence yields a fixed-step wait, so that steps without
    // any skip the pass.
    void noteFixedStepWait() { fixedStepWaits_ = true; }
    // Likewise for end-of-frame waits: frames without any skip that pass.
    void noteEndOfFrameWait() { endOfFrameWaits_ = true; }

    // Runs a sequence to its next wait (at its start, or when the sequence it
    // awaits has ended).
    void resume(SequenceRecord& record);
    template <class Ready>
    void resumeWhere(Ready ready);
    void finish(SequenceRecord& record, bool completed);
    void compact();

    const Time& time_;
    std::vector<std::shared_ptr<SequenceRecord>> records_;
    bool inEndPhase_ = false;
    bool fixedStepWaits_ = false;
    bool endOfFrameWaits_ = false;
    bool finishedSinceCompact_ = false;
};

} // namespace platform
