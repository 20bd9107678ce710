#pragma once
// Keeps a particle effect moving while the game's time scale is stopped (or
// far raised): every frame with a time scale below 0.01 or above 1.01 the
// particle system of this object (and those of its active descendants) is
// advanced by the frame's real time, on top of its own simulation, without a
// restart. Between 0.01 and 1.01 the effect is left to its own simulation.

#include "platform/Engine.hpp"

class UnscaledTimeParticle : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr float stoppedBelow = 0.01f;
    static constexpr float raisedAbove = 1.01f;

    void update() override;
};
