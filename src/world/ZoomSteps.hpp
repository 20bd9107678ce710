#pragma once
// What the two zoom events share: the camera and follower a zoom drives, and
// the widening back to the resting field of view that ends their perspective
// zooms. Loops step once per frame, so their speed follows the frame rate.

#include "platform/Engine.hpp"

#include <functional>

namespace platform {
class Camera;
}
class CameraFollow;

namespace zoom_steps {

constexpr float openingFieldOfView = 35;  // degrees
constexpr double openingHold = 2.5;       // game seconds at the opening close-up
constexpr float widenStep = 0.2f;         // degrees per frame

// The camera and the follower a zoom drives, looked up at each use because
// either may come and go during a zoom. Either may return nullptr.
struct ZoomRig {
    std::function<platform::Camera*()> camera;
    std::function<CameraFollow*()> follower;
};

void setFieldOfView(const ZoomRig& rig, float degrees);

// Widens by widenStep a frame while fow < Ofow, then rests at Ofow and puts
// the follower back to its resting setting. fow and Ofow belong to the
// behaviour that owns the sequence.
platform::Sequence widenToRest(float& fow, const float& Ofow, ZoomRig rig);
// The opening close-up: with a "playerCube" about, the follower takes the
// jump setting, the view snaps to 35 degrees for 2.5 game seconds and then
// widens back to rest. Ends at once without a player.
platform::Sequence openingZoom(platform::Behaviour& owner, float& fow, const float& Ofow, ZoomRig rig);

} // namespace zoom_steps
