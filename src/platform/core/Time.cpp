#include "platform/core/Time.hpp"

#include <algorithm>

namespace platform {

int Time::beginFrame(double realDelta)
{
    realDelta_ = std::clamp(realDelta, 0.0, maxRealDelta);
    gameDelta_ = realDelta_ * timeScale_ * speedFactor_;
    realTime_ += realDelta_;
    gameTime_ += gameDelta_;
    ++frameCount_;
    stepDebt_ += gameDelta_;
    // The tolerance absorbs rounding so that 0.02 s at scale 20 is 20 steps, not 19.
    int steps = static_cast<int>((stepDebt_ + 1e-9) / fixedDelta);
    stepDebt_ = std::max(0.0, stepDebt_ - steps * fixedDelta);
    return steps;
}

void Time::beginFixedStep()
{
    inFixedStep_ = true;
    fixedTime_ += fixedDelta;
    ++fixedStepCount_;
}

void Time::endFixedStep()
{
    inFixedStep_ = false;
}

} // namespace platform
