#pragma once
// An engine system that the frame loop drives: physics, input, rendering,
// audio. Each hook runs in its place in the frame order:
//   1. physics: per-step updates, then fixedStep(), then fixed-step waits
//   2. sampleInput()
//   3. per-frame updates   4. sequences resume
//   5. late updates, then afterLateUpdate() (camera follow, leave-view checks)
//   6. render()
//   7. end-of-frame waits, then endOfFrame(), then destruction and scene switches

namespace platform {

class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void fixedStep(float /*seconds*/) {}
    virtual void sampleInput() {}
    virtual void afterLateUpdate() {}
    virtual void render() {}
    virtual void endOfFrame() {}
    // When a scene's objects are built and its settings read, before their
    // creation hooks run: settings that behaviours read or change when they
    // are created (render settings) are in place by then.
    virtual void sceneSettingsReady() {}
    // After a scene switch, once the new scene's objects exist.
    virtual void sceneLoaded() {}
    // World::reclaimMemory(): give back memory that can be rebuilt (caches).
    // Any time outside the subsystem's own hooks; bounded work.
    virtual void reclaimMemory() {}
};

} // namespace platform
