#pragma once
// The camera follower, on the camera object it moves. While enabled it runs a
// tracking loop at the end of every frame: once the player ("playerCube") is
// more than xMargin / yMargin away, the camera eases toward it; with xMove off
// it eases back to x = 0 instead. It never follows the player down once the
// player is 3 or more units below it. While "chaSelect" exists (the character
// selection is showing) it stays where it is.
//
// Space: x and y are the camera's local position and the player's position in
// the camera's parent space, so under a rig x = 0 is the rig's resting
// framing (for a root camera both are world positions). z is kept.
// Easing: lerp(camera, target, smooth x the frame's game delta), the factor
// clamped to [0, 1]; at the base time scale of 20 a frame covers 0.4 game
// seconds, so a smooth rate of 2.5 or more already snaps in one frame.
//
// Hooks:
//   onEnable   starts the tracking loop; player = "playerCube" when it exists
//   onDisable  stops the tracking loop

#include "platform/Engine.hpp"

// The follow settings that the zoom events switch between.
struct FollowSetting {
    bool xMove;
    float ySmooth;
    float yMargin;
};

class CameraFollow : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr FollowSetting resting{false, 2, 1};
    static constexpr FollowSetting jumpZoom{true, 5, 0};
    // A negative margin: the camera follows vertically all the time.
    static constexpr FollowSetting closeUp{true, 25, -2};
    static constexpr float noFollowBelow = 3;  // units the player may fall below the camera and still be followed

    VESKELIN_FIELDS(CameraFollow)
    VESKELIN_FIELD(float, xMargin, 2)
    VESKELIN_FIELD(float, yMargin, 1)
    VESKELIN_FIELD(float, xSmooth, 5)  // per second of game time
    VESKELIN_FIELD(float, ySmooth, 2)
    VESKELIN_FIELD(bool, MaxMinClamp, false)
    VESKELIN_FIELD(platform::Vec2, maxXAndY)
    VESKELIN_FIELD(platform::Vec2, minXAndY)
    VESKELIN_FIELD(bool, xMove, true)
    VESKELIN_FIELD(bool, yMove, true)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, player)

    // The player is more than xMargin (yMargin) from the camera. Both false
    // while "chaSelect" exists or when there is no player; a lost player is
    // looked up again as "playerCube".
    bool CheckXMargin();
    bool CheckYMargin();
    // With no "playerCube" about, the object tagged "Player" becomes the
    // followed player and is renamed "playerCube".
    void passCam();
    void follow(FollowSetting setting);

    void onEnable() override;
    void onDisable() override;

private:
    platform::Sequence trackPlayer();
    void track();
    // The player's x/y in the camera's parent space; false when nothing is followed.
    bool playerSpot(platform::Vec2& spot);
    platform::Vec2 cameraSpot() const;
};
