#pragma once
// A zoom-in and zoom-out of the main camera, called by scene events. Put on
// the main camera (under a rig that holds its resting framing): the zoom-in
// narrows the view once a frame to a drawn target, then lets the camera's
// CameraFollow track the player closely and sets the time scale to ztScale;
// the zoom-out widens back, eases the camera's height back, puts the camera
// back at its resting place and sets the time scale to tScale.
//
// States: idle (zoomquit 0) -> zooming in -> zoomed (zoomquit 1) -> zooming
// out -> idle. A zoom-out while idle only sets the resting view and time
// scale; a zoom-in while zoomed only sets a new target and the time scale.
// By orthographic size 0.01 a frame in and 0.015 out, or by field of view
// 0.5 degrees in and 0.2 out.
//
// Hooks:
//   onStart  fow = Ofow = the main camera's resting orthographic size (field
//            of view when not orthographic); 1.5 without a main camera

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/fx/ParticleSystem.hpp"

namespace platform {
class Camera;
}
class CameraFollow;

class zoomEvt_vesk : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr float defaultRest = 1.5f;
    static constexpr float sizeInStep = 0.01f;   // orthographic size per frame
    static constexpr float sizeOutStep = 0.015f;
    static constexpr float fovInStep = 0.5f;     // degrees per frame
    static constexpr float fovOutStep = 0.2f;
    static constexpr float heightStep = 0.05f;   // camera height per frame while zooming
    static constexpr float minCloseSize = 0.7f;  // the drawn orthographic target, both ends included
    static constexpr float maxCloseSize = 1.0f;
    static constexpr int minCloseFov = 15;       // the drawn field of view, [15, 41)
    static constexpr int maxCloseFov = 41;
    static constexpr float fovRestHeight = 6.27f;
    static constexpr platform::Vec3 restingPlace{0, 0, -10};  // the camera's local position after an orthographic zoom

    VESKELIN_FIELDS(zoomEvt_vesk)
    VESKELIN_FIELD(float, fow, defaultRest)   // current orthographic size or field of view
    VESKELIN_FIELD(float, Ofow, defaultRest)  // resting value
    VESKELIN_FIELD(float, Zfow, 0)            // target of a zoom-in
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, bsap)
    VESKELIN_FIELD(float, tScale, 1)          // time scale when the zoom-out ends
    VESKELIN_FIELD(float, ztScale, 1)         // time scale when the zoom-in ends
    VESKELIN_FIELD(platform::Vec3, camloc)
    VESKELIN_FIELD(platform::Quat, camrot)
    VESKELIN_FIELD(int, zoomquit, 0)
    VESKELIN_FIELD(bool, orthographic, true)
    VESKELIN_FIELD(platform::Ref<platform::ParticleSystem>, ps)
    VESKELIN_FIELD(platform::Ref<platform::ParticleSystem>, em)  // the system whose emission this would drive

    // Records the main camera's placement and starts stybr.
    void zoomevt();
    // Starts zoomout.
    void zout();
    platform::Sequence stybr();
    platform::Sequence zoomout();
    // The opening close-up of the jump zoom on the main camera; nothing starts it.
    platform::Sequence stybrFst();

    void onStart() override;

private:
    platform::Sequence zoomInSize();
    platform::Sequence zoomInFieldOfView();
    platform::Sequence zoomOutSize();
    platform::Sequence zoomOutFieldOfView();
    void showView(float value) const;
    void moveCameraHeight(float delta) const;
    void reachZoomed();
    // The orthographic zoom puts the camera at restingPlace under its rig, the
    // field-of-view zoom back at the position zoomevt recorded.
    enum class RestPlace { Resting, Recorded };
    void reachRest(RestPlace place);
    platform::Camera* camera() const;
    CameraFollow* follower() const;
};
