/*
 * Runs camera zooms as coroutines that change the field of view one step per frame. fow and Ofow
 * are held by reference across the waits, so their owner must outlive the sequence, while the rig
 * is taken by value and lives in it.
 */
#include "world/ZoomSteps.hpp"

#include "platform/render/Camera.hpp"
#include "world/CameraFollow.hpp"

namespace zoom_steps {

void setFieldOfView(const ZoomRig& rig, float degrees)
{
    if (platform::Camera* camera = rig.camera()) camera->fieldOfView = degrees;
}

platform::Sequence widenToRest(float& fow, const float& Ofow, ZoomRig rig)
{
    while (fow < Ofow) {
        fow += widenStep;
        setFieldOfView(rig, fow);
        co_await platform::nextFrame();
    }
    // A step can overshoot Ofow, so the exact value is set last.
    fow = Ofow;
    setFieldOfView(rig, Ofow);
    if (CameraFollow* follower = rig.follower()) follower->follow(CameraFollow::resting);
}

platform::Sequence openingZoom(platform::Behaviour& owner, float& fow, const float& Ofow, ZoomRig rig)
{
    // Before the character is made there is nothing to zoom in on.
    if (!owner.world().find<platform::SceneObject>("playerCube")) co_return;
    if (CameraFollow* follower = rig.follower()) follower->follow(CameraFollow::jumpZoom);
    fow = openingFieldOfView;
    setFieldOfView(rig, fow);
    co_await platform::waitGame(openingHold);
    co_await owner.startSequence(widenToRest(fow, Ofow, rig));
}

} // namespace zoom_steps
