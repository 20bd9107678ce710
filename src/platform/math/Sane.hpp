#pragma once
// Bounds on the values the engine accepts for transforms and physics inputs.
// Beyond them a float has lost its unit digits, and Box2D and Bullet assert
// or spread NaN through a whole world; such values are refused where they are
// set, never handed on.

#include "platform/math/Vec.hpp"

#include <cmath>
#include <string>

namespace platform {

// World units for positions, offsets and sizes.
inline constexpr float maxCoordinate = 1e7f;
// Scale factors and their products down a hierarchy.
inline constexpr float maxScale = 1e6f;
// Velocities (units per second), forces, torques and impulses.
inline constexpr float maxPhysicsInput = 1e9f;

// False for NaN and infinities as well as for values beyond the limit.
inline bool within(float v, float limit) { return std::abs(v) <= limit; }
inline bool within(Vec2 v, float limit) { return within(v.x, limit) && within(v.y, limit); }
inline bool within(Vec3 v, float limit) { return within(v.x, limit) && within(v.y, limit) && within(v.z, limit); }
inline bool finite(Quat q)
{
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// "(1, nan, 0)" for log lines.
std::string describe(Vec3 v);
std::string describe(Quat q);

} // namespace platform
