/*
 * Picks the main camera and maps between world and logical screen coordinates. halfHeight() gives
 * half the view's height in world units, pixelsPerUnit() turns that into a scale, and the two
 * mappings apply it with opposite roll and a flipped y. A point's own z plays no part.
 */
#include "platform/render/Camera.hpp"

#include "platform/render/Letterbox.hpp"
#include "platform/render/WorldQuad.hpp"
#include "platform/scene/World.hpp"

#include <cmath>
#include <numbers>

namespace platform {

namespace {
constexpr float kAspect = static_cast<float>(kLogicalWidth) / kLogicalHeight;
const Vec2 kScreenCentre{kLogicalWidth / 2.0f, kLogicalHeight / 2.0f};
} // namespace

const ClassInfo& Camera::info()
{
    static const ClassInfo info = ClassBuilder<Camera>("Camera")
                                      .fields()
                                      .build();
    return info;
}

Camera* Camera::main()
{
    World* w = World::current();
    if (!w) return nullptr;
    Camera* best = nullptr;
    for (SceneObject* o : w->findAllWithTag("MainCamera")) {
        for (Camera* c : o->getAll<Camera>()) {
            // The highest object serial wins; on one object the first active camera stays, as
            // equal serials do not replace it.
            if (c->isActiveAndEnabled() && (!best || o->serial() > best->object().serial())) best = c;
        }
    }
    return best;
}

bool Camera::drawsLayer(int layer) const
{
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(cullingMask) >> layer) & 1u) != 0;
}

float Camera::halfHeight() const
{
    if (orthographic) return orthographicSize;
    const float distance = std::fmax(std::fabs(object().position().z), kMinDistance);
    // Dividing by 360 halves the angle and converts it to radians: 60 degrees at distance 10 gives
    // 10 * tan(30°), about 5.77.
    return distance * std::tan(fieldOfView * std::numbers::pi_v<float> / 360.0f);
}

float Camera::pixelsPerUnit() const
{
    const float half = halfHeight();
    return half > 0 ? kScreenCentre.y / half : 0;
}

float Camera::rollDeg() const { return object().rotation().eulerZ(); }

Vec2 Camera::worldToScreen(Vec3 world) const
{
    const Vec2 local = rotated(world.xy() - object().position().xy(), -rollDeg()) * pixelsPerUnit();
    return {kScreenCentre.x + local.x, kScreenCentre.y - local.y};
}

Vec3 Camera::screenToWorld(Vec2 screen) const
{
    const float ppu = pixelsPerUnit();
    // Without a positive scale the division below has no meaning, so the camera's own position is
    // returned.
    if (ppu <= 0) return object().position();
    const Vec2 local{(screen.x - kScreenCentre.x) / ppu, (kScreenCentre.y - screen.y) / ppu};
    const Vec2 world = object().position().xy() + rotated(local, rollDeg());
    return {world.x, world.y, 0};
}

void Camera::viewRect(Vec2& min, Vec2& max) const
{
    const float half = halfHeight();
    // With roll, the bounds enclose the turned view and so are larger than it.
    WorldQuad view{object().position().xy(), {2 * half * kAspect, 2 * half}, rollDeg()};
    view.bounds(min, max);
}

} // namespace platform
