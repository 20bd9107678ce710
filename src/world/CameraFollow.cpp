/*
 * Moves the camera from one endless sequence that lives between onEnable and onDisable. Each pass
 * of track reads the position once, works out x and y independently, clamps them if asked and
 * writes them back together. The margin tests and the easing all get the player's place from
 * playerSpot, which also renews a lost player reference, so a change there affects both axes.
 */
#include "world/CameraFollow.hpp"

#include <algorithm>
#include <cmath>

namespace {
// Starting and stopping share this name, so onDisable ends the loop that onEnable began.
constexpr const char* trackingLoop = "trackPlayer";

// The clamp prevents overshoot on a long frame: from 0 to 10 with factor 1.5 gives 10, not 15.
float lerp(float from, float to, float factor) { return from + (to - from) * std::clamp(factor, 0.0f, 1.0f); }
} // namespace

const platform::ClassInfo& CameraFollow::info()
{
    static const platform::ClassInfo info = platform::ClassBuilder<CameraFollow>("CameraFollow")
                                                .field("xMargin", &CameraFollow::xMargin)
                                                .field("yMargin", &CameraFollow::yMargin)
                                                .field("xSmooth", &CameraFollow::xSmooth)
                                                .field("ySmooth", &CameraFollow::ySmooth)
                                                .field("MaxMinClamp", &CameraFollow::MaxMinClamp)
                                                .field("maxXAndY", &CameraFollow::maxXAndY)
                                                .field("minXAndY", &CameraFollow::minXAndY)
                                                .field("xMove", &CameraFollow::xMove)
                                                .field("yMove", &CameraFollow::yMove)
                                                .field("player", &CameraFollow::player)
                                                .operation("passCam", &CameraFollow::passCam)
                                                .build();
    return info;
}

void CameraFollow::onEnable()
{
    startSequence(trackPlayer(), trackingLoop);
    // The character may not be made yet; playerSpot looks again.
    if (auto cube = world().find<platform::SceneObject>("playerCube")) player = cube;
}

void CameraFollow::onDisable()
{
    stopSequence(trackingLoop);
}

void CameraFollow::follow(FollowSetting setting)
{
    xMove = setting.xMove;
    ySmooth = setting.ySmooth;
    yMargin = setting.yMargin;
}

void CameraFollow::passCam()
{
    // An existing "playerCube" keeps its name to itself. The rename below matters because
    // playerSpot searches by that name after a loss.
    if (world().find<platform::SceneObject>("playerCube")) return;
    platform::SceneObject* tagged = world().findWithTag("Player");
    if (!tagged) return;
    player = tagged->ref();
    tagged->setName("playerCube");
}

platform::Sequence CameraFollow::trackPlayer()
{
    while (true) {
        co_await platform::endOfFrame();
        track();
    }
}

void CameraFollow::track()
{
    const platform::Vec3 here = object().localPosition();
    const float delta = world().time().deltaTime();
    float x = here.x;
    float y = here.y;
    platform::Vec2 target;
    // playerSpot stands last because it fills target, which the next line reads. The return to x =
    // 0 needs no target and so does not ask for one.
    if (CheckXMargin() && xMove && playerSpot(target)) {
        x = lerp(here.x, target.x, xSmooth * delta);
    } else if (!xMove && here.x != 0) {
        x = lerp(here.x, 0, xSmooth * delta);
    }
    // With the camera at y = 5, a player at 2.5 is still followed and one at 2 is not. Upward
    // there is no limit, as the difference is then negative.
    if (CheckYMargin() && yMove && playerSpot(target) && here.y - target.y < noFollowBelow) {
        y = lerp(here.y, target.y, ySmooth * delta);
    }
    if (MaxMinClamp) {
        // std::clamp requires each minimum to be no greater than its maximum; otherwise its
        // behaviour is undefined.
        x = std::clamp(x, minXAndY.x, maxXAndY.x);
        y = std::clamp(y, minXAndY.y, maxXAndY.y);
    }
    object().setLocalPosition({x, y, here.z});
}

bool CameraFollow::CheckXMargin()
{
    platform::Vec2 spot;
    return playerSpot(spot) && std::abs(cameraSpot().x - spot.x) > xMargin;
}

bool CameraFollow::CheckYMargin()
{
    platform::Vec2 spot;
    return playerSpot(spot) && std::abs(cameraSpot().y - spot.y) > yMargin;
}

bool CameraFollow::playerSpot(platform::Vec2& spot)
{
    // The character selection shows now and then; the camera rests meanwhile.
    if (world().find<platform::SceneObject>("chaSelect")) return false;
    if (!player) {
        // Between a lost character and the next one there is none to follow.
        player = world().find<platform::SceneObject>("playerCube");
        if (!player) return false;
    }
    const platform::Vec3 at = player->position();
    const platform::SceneObject* parent = object().parent();
    // Under an unrotated, unscaled rig at x = 100, a player at 103 yields 3, comparable with the
    // camera's local x.
    spot = (parent ? parent->inverseTransformPoint(at) : at).xy();
    return true;
}

platform::Vec2 CameraFollow::cameraSpot() const
{
    return object().localPosition().xy();
}
