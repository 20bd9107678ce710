#pragma once
// A gentle hand-held sway of its object (meant for a camera): after each late
// update the local position is offset by up to `amplitude` world units on x and
// y and the local z rotation by up to `rotationAmplitude` degrees, following
// sums of sines of `frequency` hertz in game time, so the motion is the same in
// every run. Only the sway's own offset is added and taken back, so other code
// may move the object meanwhile. Disabling restores the unswayed placement.

#include "platform/scene/Behaviour.hpp"
#include "platform/math/Vec.hpp"

namespace platform {

class CameraSway : public Behaviour {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(CameraSway)
    VESKELIN_FIELD(Vec2, amplitude, 0.05f, 0.05f)
    VESKELIN_FIELD(float, rotationAmplitude, 0.3f)
    VESKELIN_FIELD(float, frequency, 0.5f)

    void lateUpdate() override;
    void onDisable() override;

private:
    void apply(Vec2 offset, float rollDeg);

    double phaseTime_ = 0;
    Vec2 appliedOffset_;
    float appliedRoll_ = 0;
};

} // namespace platform
