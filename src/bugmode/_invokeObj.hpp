#pragma once
// A puff emitter, registered as "_invokeObj" (the C++ name drops the leading
// underscore, which the language keeps for itself at global scope). From its
// first frame it places a copy of `smoke` at a random offset around itself
// every invTime game seconds; `duration` seconds after the first puff it stops
// and removes itself (dell) or only deactivates. Deactivation ends the puffs
// for good: the first frame, and so drsmk, comes only once.

#include "platform/Engine.hpp"

class invokeObj : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(invokeObj)
    VESKELIN_FIELD(platform::Vec3, partPos)
    VESKELIN_FIELD(platform::Vec3, ranPos)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, smoke)
    VESKELIN_FIELD(float, invTime, 0)   // game seconds between puffs
    VESKELIN_FIELD(float, xRan, 0)      // half-widths of the random offset, world units
    VESKELIN_FIELD(float, yRan, 0)
    VESKELIN_FIELD(float, zRan, 0)
    VESKELIN_FIELD(float, duration, 0)  // game seconds from the first puff to the stop
    VESKELIN_FIELD(bool, dell, false)

    // A puff now and one every invTime seconds.
    void drsmk();
    // One puff, and a stop timer of its own.
    void spreadPart();

    void onStart() override;

private:
    platform::Sequence stopAfterDuration();
};
