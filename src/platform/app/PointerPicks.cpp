/*
 * On each call, sampleInput() goes through the touches the input system reports, picks an object
 * for each one that begins, and remembers it in pressed_ under the finger's id until that touch
 * ends or is cancelled. pick() does the lookup alone and changes no state of this class.
 */
#include "platform/app/PointerPicks.hpp"

#include "platform/input/InputSystem.hpp"
#include "platform/physics2d/Collider2D.hpp"
#include "platform/physics2d/Physics2D.hpp"
#include "platform/physics3d/Physics3D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/TellBehaviours.hpp"
#include "platform/scene/World.hpp"

namespace platform {

SceneObject* PointerPicks::pick(Vec2 screen) const
{
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    const Vec3 onPlane = camera->screenToWorld(screen);
    if (auto* physics3d = world_.subsystem<Physics3D>()) {
        Vec3 origin = camera->object().position();
        // A perspective ray starts at the camera itself; an orthographic one starts at the
        // camera's depth but over the point, and so runs straight along z.
        if (camera->orthographic) origin = {onPlane.x, onPlane.y, origin.z};
        Vec3 direction = (onPlane - origin).normalized();
        if (direction.length() > 0) {
            if (auto hit = physics3d->rayCast(origin, direction)) return hit->object;
        }
    }
    auto* physics2d = world_.subsystem<Physics2D>();
    if (!physics2d) return nullptr;
    // Nearest to the camera first, then the newest.
    SceneObject* best = nullptr;
    for (Collider2D* collider : physics2d->overlapPoint(onPlane.xy())) {
        SceneObject* o = &collider->object();
        // Without this, an object being destroyed could win over a live one behind it.
        if (o->destroying()) continue;
        if (!best || o->position().z < best->position().z ||
            (o->position().z == best->position().z && o->serial() > best->serial())) {
            best = o;
        }
    }
    return best;
}

void PointerPicks::sampleInput()
{
    for (const Touch& touch : input_.worldTouches()) {
        if (touch.phase == TouchPhase::Began) {
            if (SceneObject* picked = pick(touch.position)) {
                pressed_[touch.fingerId] = picked->ref();
                tellBehaviours(*picked, &Behaviour::onPointerDown);
            }
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            auto it = pressed_.find(touch.fingerId);
            // This press picked no object when it began, so there is no one to tell.
            if (it == pressed_.end()) continue;
            Ref<SceneObject> target = it->second;
            // The entry is removed before the behaviours are told. The ref may no longer give an
            // object by now, and then onPointerUp is skipped.
            pressed_.erase(it);
            if (SceneObject* o = target.get()) tellBehaviours(*o, &Behaviour::onPointerUp);
        }
    }
}

} // namespace platform
