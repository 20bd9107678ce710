#pragma once
// A camera: what part of the world is drawn into the 1280x720 logical frame.
// The view is always 2D, looking down -z at the plane z = 0, centred on the
// camera object's x/y and turned by its z rotation.
//
// Visible half-height in world units:
//   orthographic:  orthographicSize
//   perspective:   distance * tan(fieldOfView / 2), where distance is the camera
//                  object's |z| (its distance to z = 0, at least kMinDistance),
//                  i.e. the view a perspective camera has of the plane z = 0.
// The half-width is the half-height times 16/9.
//
// Drawing: enabled cameras draw in order of depth (lower first, so a
// background camera sits behind the main one); each clears with its
// background colour unless clearFlags says otherwise, then draws the world-
// space drawables whose object layer is in its culling mask.

#include "platform/scene/Behaviour.hpp"
#include "platform/math/Vec.hpp"

namespace platform {

enum class CameraClear {
    SolidColor = 0, // fill the frame with backgroundColor first
    Nothing = 1,    // draw over what earlier cameras drew
};

class Camera : public Behaviour {
public:
    static constexpr float kMinDistance = 0.01f;

    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(Camera)
    VESKELIN_FIELD(bool, orthographic, true)
    VESKELIN_FIELD(float, orthographicSize, 5)
    VESKELIN_FIELD(float, fieldOfView, 60)  // degrees, vertical
    VESKELIN_FIELD(Color, backgroundColor, 0.19f, 0.3f, 0.47f, 1)
    VESKELIN_FIELD(CameraClear, clearFlags, CameraClear::SolidColor)
    VESKELIN_FIELD(float, depth, 0)
    VESKELIN_FIELD(int, cullingMask, -1)    // bit n set: draws objects of layer n

    // The newest enabled camera on an active object tagged "MainCamera" in the
    // current world, or nullptr.
    static Camera* main();

    bool drawsLayer(int layer) const;
    float halfHeight() const;
    // Logical pixels per world unit.
    float pixelsPerUnit() const;
    float rollDeg() const;
    // World point (z ignored) to logical pixels (x right, y down) and back (z = 0).
    Vec2 worldToScreen(Vec3 world) const;
    Vec3 screenToWorld(Vec2 screen) const;
    // The axis-aligned box of the world that this camera shows (world units).
    void viewRect(Vec2& min, Vec2& max) const;
};

} // namespace platform
