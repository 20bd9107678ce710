#pragma once
// A rectangle placed in the world: centre and size in world units (a negative
// size mirrors), rotated counter-clockwise about its centre. Renderers build
// one per picture to draw it under a camera and to report its bounds.

#include "platform/math/Vec.hpp"
#include "platform/render/Drawable.hpp"
#include "platform/render/QuadDesc.hpp"

namespace platform {

class SceneObject;

struct WorldQuad {
    Vec2 center;
    Vec2 size;
    float angleDeg = 0;

    // A picture of `size` (before the object's scale) placed on an object by a
    // pivot (fractions of the size, x from the left, y from the bottom): the
    // object's lossy scale and z rotation apply; flips mirror about the pivot.
    static WorldQuad onObject(const SceneObject& object, Vec2 size, Vec2 pivot = {0.5f, 0.5f}, bool flipX = false,
                              bool flipY = false);

    // The axis-aligned box around the rotated rectangle.
    void bounds(Vec2& min, Vec2& max) const;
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
