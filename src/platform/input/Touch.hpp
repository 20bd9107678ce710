#pragma once
// One contact as the game sees it in a frame. Positions are logical (the
// 1280x720 view), deltas are since the previous sample.

#include "platform/math/Vec.hpp"

#include <cstdint>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The mouse's left button acts as the touch with this finger id; SDL's own
// finger ids are never negative.
inline constexpr std::int64_t kMouseFinger = -1;
// Scripted taps touch with their own finger, so a real mouse held at the same
// time is neither moved nor released by them.
inline constexpr std::int64_t kScriptFinger = -2;

struct Touch {
    std::int64_t fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta; // zero in the Began frame
};

} // namespace platform
