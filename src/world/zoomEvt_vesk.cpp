/*
 * Zooms the main camera in and out on request, by orthographic size or by field of view as the
 * orthographic flag says. zoomevt and zout start the sequences, which pick the variant; both
 * variants share reachZoomed and reachRest as their endings. zoomquit links them: the zoom-in
 * loops run while it is 0, the zoom-out loops while it is 1, and the endings set it for the
 * opposite direction. fow carries the current view value between sequences, so onStart must first
 * have read the resting value.
 */
#include "world/zoomEvt_vesk.hpp"

#include "platform/render/Camera.hpp"
#include "world/CameraFollow.hpp"
#include "world/ZoomSteps.hpp"

#include <algorithm>

namespace {
constexpr const char* zoomedLine = "줌땡김";
} // namespace

const platform::ClassInfo& zoomEvt_vesk::info()
{
    static const platform::ClassInfo info = platform::ClassBuilder<zoomEvt_vesk>("zoomEvt_vesk")
                                                .field("fow", &zoomEvt_vesk::fow)
                                                .field("Ofow", &zoomEvt_vesk::Ofow)
                                                .field("Zfow", &zoomEvt_vesk::Zfow)
                                                .field("bsap", &zoomEvt_vesk::bsap)
                                                .field("tScale", &zoomEvt_vesk::tScale)
                                                .field("ztScale", &zoomEvt_vesk::ztScale)
                                                .field("camloc", &zoomEvt_vesk::camloc)
                                                .field("camrot", &zoomEvt_vesk::camrot)
                                                .field("zoomquit", &zoomEvt_vesk::zoomquit)
                                                .field("orthographic", &zoomEvt_vesk::orthographic)
                                                .field("ps", &zoomEvt_vesk::ps)
                                                .field("em", &zoomEvt_vesk::em)
                                                .operation("zoomevt", &zoomEvt_vesk::zoomevt)
                                                .operation("zout", &zoomEvt_vesk::zout)
                                                .sequence("stybr", &zoomEvt_vesk::stybr)
                                                .sequence("zoomout", &zoomEvt_vesk::zoomout)
                                                .sequence("stybrFst", &zoomEvt_vesk::stybrFst)
                                                .build();
    return info;
}

// The rest is the view the scene gave the main camera: a fixed resting value
// would leave the camera at another framing after its first zoom-out.
void zoomEvt_vesk::onStart()
{
    const platform::Camera* main = camera();
    // fow and Ofow hold a size in one mode and degrees in the other, so orthographic has to be
    // settled before this and stay unchanged; otherwise a later zoom would compare a size with an
    // angle.
    fow = Ofow = !main ? defaultRest : orthographic ? main->orthographicSize : main->fieldOfView;
}

void zoomEvt_vesk::zoomevt()
{
    // Taken anew at each call and before stybr runs, since the field-of-view zoom lowers the
    // camera.
    if (platform::Camera* main = camera()) {
        camloc = main->object().position();
        camrot = main->object().rotation();
    }
    startSequence(stybr(), "stybr");
}

void zoomEvt_vesk::zout()
{
    startSequence(zoomout(), "zoomout");
}

platform::Sequence zoomEvt_vesk::stybr()
{
    // Not a coroutine itself: it hands on the sequence of the chosen variant, so the mode is read
    // once, at the start of the zoom.
    return orthographic ? zoomInSize() : zoomInFieldOfView();
}

platform::Sequence zoomEvt_vesk::zoomout()
{
    return orthographic ? zoomOutSize() : zoomOutFieldOfView();
}

platform::Sequence zoomEvt_vesk::stybrFst()
{
    return zoom_steps::openingZoom(*this, fow, Ofow, {[this] { return camera(); }, [this] { return follower(); }});
}

platform::Sequence zoomEvt_vesk::zoomInSize()
{
    if (CameraFollow* f = follower()) f->follow(CameraFollow::closeUp);
    Zfow = world().random().range(minCloseSize, maxCloseSize);
    // If zoomquit is already 1, no frame is spent here and reachZoomed puts the view straight on
    // the newly drawn target.
    while (fow >= Zfow && zoomquit == 0) {
        fow -= sizeInStep;
        showView(fow);
        co_await platform::nextFrame();
    }
    // The size zoom-out switches the follower off, so it is switched on again here.
    if (CameraFollow* f = follower()) f->setEnabled(true);
    reachZoomed();
}

platform::Sequence zoomEvt_vesk::zoomInFieldOfView()
{
    // Before the character is made there is nothing to zoom in on.
    if (!world().find<platform::SceneObject>("playerCube")) {
        platform::logLine(zoomedLine);
        // Counts as zoomed although the view has not moved; if fow is still at rest, a following
        // zout skips its loop and goes straight to reachRest.
        zoomquit = 1;
        co_return;
    }
    if (CameraFollow* f = follower()) f->follow(CameraFollow::closeUp);
    Zfow = static_cast<float>(world().random().range(minCloseFov, maxCloseFov));
    while (fow >= Zfow && zoomquit == 0) {
        fow -= fovInStep;
        showView(fow);
        // The height is tested before the step, so the last step may take the camera below 0, by
        // less than one heightStep.
        if (platform::Camera* main = camera(); main && main->object().localPosition().y > 0) moveCameraHeight(-heightStep);
        co_await platform::nextFrame();
    }
    reachZoomed();
}

void zoomEvt_vesk::reachZoomed()
{
    // The loops can run past the target by up to one step. Setting both fow and the view to Zfow
    // removes that, and the zoom-out then starts from the value on screen.
    fow = Zfow;
    showView(Zfow);
    world().time().setTimeScale(ztScale);
    platform::logLine(zoomedLine);
    zoomquit = 1;
}

platform::Sequence zoomEvt_vesk::zoomOutSize()
{
    if (CameraFollow* f = follower()) f->setEnabled(false);
    while (fow < Ofow && zoomquit == 1) {
        fow += sizeOutStep;
        showView(fow);
        // Toward 0 and no further, so the height settles instead of jittering.
        platform::Vec3 here = object().localPosition();
        // With a step of 0.1, a height of 0.25 goes to 0.15, 0.05 and then 0. At exactly 0 the
        // second branch applies and min keeps it there.
        here.y = here.y > 0 ? std::max(0.0f, here.y - heightStep) : std::min(0.0f, here.y + heightStep);
        // This moves the object that carries the behaviour, which need not be the camera's; the
        // camera itself is placed in reachRest.
        object().setLocalPosition(here);
        co_await platform::nextFrame();
    }
    reachRest(RestPlace::Resting);
}

platform::Sequence zoomEvt_vesk::zoomOutFieldOfView()
{
    while (fow < Ofow && zoomquit == 1) {
        fow += fovOutStep;
        showView(fow);
        // Raises the camera again after the zoom-in lowered it. The last step may pass
        // fovRestHeight, but reachRest then sets the recorded position.
        if (platform::Camera* main = camera(); main && main->object().localPosition().y < fovRestHeight) moveCameraHeight(heightStep);
        co_await platform::nextFrame();
    }
    reachRest(RestPlace::Recorded);
}

// Runs even when the zoom-out loop had no frame to do. camloc holds a recorded place only after
// zoomevt has run with a camera present, so the Recorded case relies on that call having come
// first.
void zoomEvt_vesk::reachRest(RestPlace place)
{
    showView(Ofow);
    fow = Ofow;
    if (CameraFollow* f = follower()) f->follow(CameraFollow::resting);
    if (platform::Camera* main = camera()) {
        if (place == RestPlace::Resting) {
            main->object().setLocalPosition(restingPlace);
        } else {
            main->object().setPosition(camloc);  // back where zoomevt found it
        }
    }
    world().time().setTimeScale(tScale);
    // Reopens the zoom-in loops, which run only at 0.
    zoomquit = 0;
}

void zoomEvt_vesk::showView(float value) const
{
    platform::Camera* main = camera();
    if (!main) return;
    if (orthographic) {
        main->orthographicSize = value;
    } else {
        main->fieldOfView = value;
    }
}

void zoomEvt_vesk::moveCameraHeight(float delta) const
{
    if (platform::Camera* main = camera()) main->object().setLocalPosition(main->object().localPosition() + platform::Vec3{0, delta, 0});
}

// Asked for at each use instead of being stored, so a main camera that changes or disappears
// during a sequence is noticed. Callers therefore test for null every time.
platform::Camera* zoomEvt_vesk::camera() const
{
    return platform::Camera::main();
}

CameraFollow* zoomEvt_vesk::follower() const
{
    platform::Camera* main = camera();
    return main ? main->object().get<CameraFollow>() : nullptr;
}
