#pragma once
// The background that follows the course, placed on several kinds of scene
// objects and acting by the object's name:
//   - a trigger entered by "playerCube" while a run is under way fades the
//     background camera "Camera_bg" (or the main camera when there is none)
//     toward chanc (with chanCol), shows the flying objects of stages 1 and 3
//     and, on stage 6, places the cloud backdrop and brings the flare back;
//     a fade toward a night sky (light below nightLight) dims the flare away;
//   - "cloudss" shows its child "clouds" while the altitude is within
//     2000..7500 (exclusive) when it begins;
//   - a chunk named "setNorm(Clone)" may offer a heart (see onStart).
//
// Hooks:
//   onCreate        "bgc"'s bgcChan, "endOscr"'s delNcre, "hearts"'s hearts
//   onStart         the cameras' colours, the cloud layer, the heart offer
//   onTriggerBegin  the stage events and fades above
//
// chc fades by one step per frame: t grows by 0.0002 on the background camera
// (0.001 on the main camera) and the clear colour (and the fog's colour, its
// strength kept) blends from where it is toward chanc by t, reaching chanc
// when t passes 1 (5000 or 1000 frames after t was last set to 0). Fades that
// run side by side share t and so end together, sooner.

#include "platform/Engine.hpp"

class delNcre;
class hearts;
namespace platform {
class Camera;
}

class bgcChan : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr float backgroundStep = 0.0002f;  // t per frame on "Camera_bg"
    static constexpr float mainStep = 0.001f;         // t per frame on the main camera
    static constexpr platform::Vec3 cloudBackAt{-0.4000787f, -0.169331f, -0.7438713f};
    static constexpr int maxOfferCharacter = 11;
    static constexpr int flyerBalloonStage = 0;
    static constexpr int flyerCraneStage = 2;
    static constexpr int cloudBackStage = 5;
    static constexpr float nightLight = 0.5f;  // luma of chanc below which the sky is night
    static constexpr float cloudsFrom = 2000;  // altitude band of "clouds", both ends excluded
    static constexpr float cloudsTo = 7500;

    std::string cname;
    platform::Color orCol{0, 0, 0, 1};  // "Camera_bg"'s clear colour when this began
    platform::Color chanc{0, 0, 0, 1};  // the fade's target
    platform::Color nowc{0, 0, 0, 1};   // the colour the last finished fade reached
    float t = 0;                        // fade progress, 0 to just above 1
    bool aniSwitch = false;
    bool chanCol = false;               // a player entering the trigger starts a fade
    platform::Ref<platform::Camera> cambg;
    bool resetCol = false;              // the next background fade goes back to orCol
    platform::Ref<platform::SceneObject> cloudBack;  // template, placed on stage 6
    platform::Ref<bgcChan> bgcChann;
    platform::Ref<delNcre> dnc;
    platform::Ref<hearts> hts;

    // The fade sequence, one step per frame (see above).
    platform::Sequence chc();
    // The cloud backdrop makes no more clouds and "bgc" fades back to its orCol.
    void cloudBackStop();

    void onCreate() override;
    void onStart() override;
    void onTriggerBegin(const platform::Contact2D& contact) override;

private:
    void showClouds();
    void offerHeart();
    bool heartOfferDue() const;
    void stageEvent(int stage);
    void placeCloudBack();
    void showChild(const platform::SceneObject* parent, std::string_view child) const;
};
