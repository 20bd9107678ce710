#pragma once
// A rectangle placed in the world: centre and size in world units (a negative
// size mirrors), rotated counter-clockwise about its centre. Renderers build
// one per picture to draw it under a camera and to report its bounds.

#include "platform/math/Vec.hpp"
#include "platform/render/Drawable.hpp"
#include "platform/render/QuadDesc.hpp"

namespace platform {

class SceneObject;

// A turn counter-clockwise by an angle in degrees, its cosine and sine worked
// out once for every vector and box turned by it.
struct Turn {
    float cos = 1, sin = 0;

    static Turn degrees(float deg);
    Vec2 operator()(Vec2 v) const { return {v.x * cos - v.y * sin, v.x * sin + v.y * cos}; }
};

// An object's world transform as the 2D renderers read it: position, lossy
// scale and z rotation, each asked of the object once.
struct Pose2D {
    Vec2 position;
    Vec3 scale;
    float angleDeg = 0;
    Turn turn;

    static Pose2D of(const SceneObject& object);
};

struct WorldQuad {
    Vec2 center;
    Vec2 size;
    float angleDeg = 0;

    // A picture of `size` (before the object's scale) placed on an object by a
    // pivot (fractions of the size, x from the left, y from the bottom): the
    // object's lossy scale and z rotation apply; flips mirror about the pivot.
    static WorldQuad onObject(const SceneObject& object, Vec2 size, Vec2 pivot = {0.5f, 0.5f}, bool flipX = false,
                              bool flipY = false);
    static WorldQuad onObject(const Pose2D& at, Vec2 size, Vec2 pivot = {0.5f, 0.5f}, bool flipX = false,
                              bool flipY = false);

    // The axis-aligned box around the rotated rectangle.
    void bounds(Vec2& min, Vec2& max) const { bounds(Turn::degrees(angleDeg), min, max); }
    // The same, given the turn by angleDeg already worked out.
    void bounds(Turn turn, Vec2& min, Vec2& max) const;
    // The quad in the context's screen pixels, untextured and white.
    QuadDesc toScreen(const DrawContext& context) const;
};

// Whether two axis-aligned boxes overlap (touching edges count).
inline bool boxesOverlap(Vec2 minA, Vec2 maxA, Vec2 minB, Vec2 maxB)
{
    return minA.x <= maxB.x && minB.x <= maxA.x && minA.y <= maxB.y && minB.y <= maxA.y;
}

// v rotated counter-clockwise by deg degrees.
Vec2 rotated(Vec2 v, float deg);

} // namespace platform
