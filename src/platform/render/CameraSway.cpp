/*
 * Sways an object by working out, each late update, a target offset and roll from accumulated game
 * time, which apply() turns into the step from what it applied last; disabling sends a zero target
 * down the same path.
 */
#include "platform/render/CameraSway.hpp"

#include "platform/scene/SceneObject.hpp"
#include "platform/scene/World.hpp"

#include <cmath>
#include <numbers>

namespace platform {

namespace {
// Incommensurate ratios so that the path never visibly repeats.
float wave(double t, double frequency, double ratio, double phase)
{
    return static_cast<float>(std::sin(2 * std::numbers::pi * frequency * ratio * t + phase));
}
} // namespace

const ClassInfo& CameraSway::info()
{
    static const ClassInfo info = ClassBuilder<CameraSway>("CameraSway")
                                      .fields()
                                      .build();
    return info;
}

void CameraSway::lateUpdate()
{
    phaseTime_ += world().time().deltaTime();
    const double t = phaseTime_;
    // The weights 0.7 and 0.3 sum to 1, which keeps each axis within its amplitude.
    const Vec2 offset{amplitude.x * (0.7f * wave(t, frequency, 1.0, 0) + 0.3f * wave(t, frequency, 2.37, 1.3)),
                      amplitude.y * (0.7f * wave(t, frequency, 1.31, 1.7) + 0.3f * wave(t, frequency, 2.91, 0.4))};
    apply(offset, rotationAmplitude * wave(t, frequency, 0.83, 0.6));
}

// phaseTime_ is kept, so enabling again resumes the path where it stopped.
void CameraSway::onDisable() { apply({}, 0); }

void CameraSway::apply(Vec2 offset, float rollDeg)
{
    SceneObject& o = object();
    // With 0.03 applied and 0.05 wanted, only 0.02 is added, so moves by other code survive.
    const Vec2 delta = offset - appliedOffset_;
    o.setLocalPosition(o.localPosition() + Vec3{delta.x, delta.y, 0});
    o.setLocalRotation(o.localRotation() * Quat::euler(0, 0, rollDeg - appliedRoll_));
    appliedOffset_ = offset;
    appliedRoll_ = rollDeg;
}

} // namespace platform
