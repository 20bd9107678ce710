#pragma once
// The engine's clocks. Game time follows the time scale; real time does not.
// All values are seconds.

#include <cstdint>

namespace platform {

class Time {
public:
    static constexpr double fixedDelta = 0.02;   // game seconds per physics step
    static constexpr double maxRealDelta = 0.1;  // a stall never bursts more steps than this

    // The scale applied to game time. Setting it takes effect in the next frame:
    // the current frame's step count and deltas were fixed when it began.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // A slowdown the player chose (an assist), 0 < factor <= 1: game time runs at
    // timeScale x factor while timeScale() still reads what the game set, so
    // the game's own comparisons with its base scale hold. Applies from the next frame.
    float speedFactor() const { return speedFactor_; }
    void setSpeedFactor(float factor) { speedFactor_ = factor > 0 && factor <= 1 ? factor : 1; }

    // Game delta of the current frame; inside a physics step, the step length.
    float deltaTime() const { return inFixedStep_ ? static_cast<float>(fixedDelta) : static_cast<float>(gameDelta_); }
    float unscaledDeltaTime() const { return static_cast<float>(realDelta_); }
    float fixedDeltaTime() const { return static_cast<float>(fixedDelta); }

    // Game time at the start of this frame (inside a step, the step's time).
    double gameTime() const { return inFixedStep_ ? fixedTime_ : gameTime_; }
    // Game time of the frame, also inside a step: the clock of game-time waits.
    double frameGameTime() const { return gameTime_; }
    double realTime() const { return realTime_; }
    std::uint64_t frameCount() const { return frameCount_; }
    std::uint64_t fixedStepCount() const { return fixedStepCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // 50 by default; -1 means as fast as the display allows (vsync).
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Whether the screen may sleep; the desktop app honours it when windowed.
    bool screenMayDim() const { return screenMayDim_; }
    void setScreenMayDim(bool mayDim) { screenMayDim_ = mayDim; }

private:
    // Only the frame loop advances the clocks.
    friend class World;
    // Starts a frame: caps the real delta, applies the time scale and returns
    // the number of physics steps this frame covers.
    int beginFrame(double realDelta);
    void beginFixedStep();
    void endFixedStep();

    float timeScale_ = 1;
    float speedFactor_ = 1;
    double gameDelta_ = 0;
    double realDelta_ = 0;
    double gameTime_ = 0;
    double fixedTime_ = 0;
    double realTime_ = 0;
    double stepDebt_ = 0;
    std::uint64_t frameCount_ = 0;
    std::uint64_t fixedStepCount_ = 0;
    int targetFrameRate_ = 50;
    bool inFixedStep_ = false;
    bool screenMayDim_ = true;
};

} // namespace platform
