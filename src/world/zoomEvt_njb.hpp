#pragma once
// The jump zoom, on the player object (which carries a 2D body). zoomevt,
// called by a scene event, narrows the field of view of "mainCamera" once a
// frame to a drawn target while the follower on "mainCameraMove" tracks the
// player; without a "njbJump" object it is instead an orthographic close-up
// of "mainCamera_m" with hand-held sway and the bsap sound. Once zoomed, the
// zoom-out starts by itself as soon as the body rises slower than 12 units
// per second (a rise that never slows keeps the close-up).
//
// Hooks:
//   onStart  fow = Ofow = 66; on a "Player" object, one chance in three (while
//            the "altitude" Score's alti is below 10) starts the opening zoom
//   update   starts zoomout when zoomed and the rise has slowed

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

#include "world/ZoomSteps.hpp"

class zoomEvt_njb : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr float restingFieldOfView = 66;
    static constexpr float narrowStep = 0.5f;      // degrees per frame
    static constexpr int minCloseFov = 15;         // the drawn target, [15, 41)
    static constexpr int maxCloseFov = 41;
    static constexpr float slowRise = 12;          // units per second of upward velocity
    static constexpr float openingAltitude = 10;   // the opening zoom only below this alti
    static constexpr platform::Vec3 closeUpPlace{0, 2.57f, -10};
    static constexpr float closeUpSize = 1.78f;
    static constexpr float wideSize = 6.02f;       // "mainCamera_m" after the close-up

    float tScale = 1;  // time scale when the zoom-in ends
    float ztScale = 1;
    platform::Vec3 camloc{};
    platform::Quat camrot{};
    int zoomquit = 0;  // 1: zoomed, the zoom-out may begin
    float fow = restingFieldOfView;
    float Ofow = restingFieldOfView;
    float Zfow = 40;
    platform::Asset<platform::SoundClip> bsap;

    // Records the camera's placement (and sets up the close-up) and starts stybr.
    void zoomevt();
    platform::Sequence stybrFst();
    platform::Sequence stybr();
    platform::Sequence zoomout();

    void onStart() override;
    void update() override;

private:
    zoom_steps::ZoomRig rig() const;
    bool jumpView() const;
    platform::SceneObject* closeUpCamera() const;
    void recordPlacement(const platform::SceneObject* camera);
    // The platform's hand-held motion on "mainCamera_m".
    void setSway(bool on) const;
    // The time scale, unless the bug battle's menu "njbj_uiMenu" is showing.
    void setTimeScaleOutsideMenu(float scale) const;
};
