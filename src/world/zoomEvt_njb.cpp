/*
 * Zooms in on the player for a jump and back out once the rise has slowed. zoomevt records the
 * camera's placement and starts stybr, which narrows the view and ends by setting zoomquit to 1.
 * update watches that flag together with the body's upward speed and starts zoomout, which clears
 * the flag again. jumpView is asked afresh in zoomevt and in zoomout to choose between the two
 * kinds of zoom, and fow carries the current field of view from one sequence to the next.
 */
#include "world/zoomEvt_njb.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/physics2d/Body2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/CameraSway.hpp"
#include "world/CameraFollow.hpp"
#include "world/Score.hpp"

namespace {
constexpr const char* zoomOutLine = "zoommmmmmmmmmmmmmmoutttttttttttt";
} // namespace

const platform::ClassInfo& zoomEvt_njb::info()
{
    static const platform::ClassInfo info = platform::ClassBuilder<zoomEvt_njb>("zoomEvt_njb")
                                                .field("tScale", &zoomEvt_njb::tScale)
                                                .field("ztScale", &zoomEvt_njb::ztScale)
                                                .field("camloc", &zoomEvt_njb::camloc)
                                                .field("camrot", &zoomEvt_njb::camrot)
                                                .field("zoomquit", &zoomEvt_njb::zoomquit)
                                                .field("fow", &zoomEvt_njb::fow)
                                                .field("Ofow", &zoomEvt_njb::Ofow)
                                                .field("Zfow", &zoomEvt_njb::Zfow)
                                                .field("bsap", &zoomEvt_njb::bsap)
                                                .operation("zoomevt", &zoomEvt_njb::zoomevt)
                                                .sequence("stybrFst", &zoomEvt_njb::stybrFst)
                                                .sequence("stybr", &zoomEvt_njb::stybr)
                                                .sequence("zoomout", &zoomEvt_njb::zoomout)
                                                .build();
    return info;
}

void zoomEvt_njb::onStart()
{
    fow = Ofow = restingFieldOfView;
    if (!object().compareTag("Player") || world().random().range(0, 3) != 0) return;
    auto height = world().find<Score>("altitude");  // hidden on the title
    if (height && height->alti < openingAltitude) startSequence(stybrFst(), "stybrFst");
}

void zoomEvt_njb::update()
{
    const auto* body = object().get<platform::Body2D>();
    // Standing still and falling count as slow too, so a zoom-in that finishes after the top of
    // the jump is undone at the next update.
    if (body && body->velocity.y < slowRise && zoomquit == 1) startSequence(zoomout(), "zoomout");
}

void zoomEvt_njb::zoomevt()
{
    if (jumpView()) {
        recordPlacement(world().find<platform::SceneObject>("mainCamera", platform::expect(*this)).get());
    } else {
        platform::SceneObject* closeUp = closeUpCamera();
        // This has to come before the close-up moves the camera: zoomout goes back to camloc and
        // camrot, which would otherwise hold the close-up's own place.
        recordPlacement(closeUp);
        setSway(true);
        if (closeUp) {
            closeUp->setPosition(closeUpPlace);
            if (auto* lens = closeUp->get<platform::Camera>()) lens->orthographicSize = closeUpSize;
        }
        if (auto* source = object().get<platform::AudioSource>()) source->playOneShot(bsap, 1);
    }
    startSequence(stybr(), "stybr");
}

platform::Sequence zoomEvt_njb::stybrFst()
{
    return zoom_steps::openingZoom(*this, fow, Ofow, rig());
}

platform::Sequence zoomEvt_njb::stybr()
{
    // Before the character is made there is nothing to zoom in on.
    if (!world().find<platform::SceneObject>("playerCube")) {
        // The flag is set even though nothing was narrowed, so that update still gets to zoomout
        // and a close-up set up by zoomevt is undone.
        zoomquit = 1;
        co_return;
    }
    const zoom_steps::ZoomRig view = rig();
    if (CameraFollow* follower = view.follower()) follower->follow(CameraFollow::jumpZoom);
    Zfow = static_cast<float>(world().random().range(minCloseFov, maxCloseFov));
    // The test comes before the step, so the view ends just under the target: from 66 to a target
    // of 40 takes 53 frames and stops at 39.5. A view already below the target skips the loop and
    // counts as zoomed at once.
    while (fow >= Zfow) {
        fow -= narrowStep;
        zoom_steps::setFieldOfView(view, fow);
        co_await platform::nextFrame();
    }
    setTimeScaleOutsideMenu(tScale);
    zoomquit = 1;
}

platform::Sequence zoomEvt_njb::zoomout()
{
    platform::logLine(zoomOutLine);
    // Cleared before the first wait, because update tests it every frame and would start another
    // zoomout while the view is still widening.
    zoomquit = 0;
    // The close-up was set in one go and is undone in one go, without widening frames.
    if (!jumpView()) {
        setSway(false);
        if (platform::SceneObject* closeUp = closeUpCamera()) {
            closeUp->setPosition(camloc);
            closeUp->setRotation(camrot);
            if (auto* lens = closeUp->get<platform::Camera>()) lens->orthographicSize = wideSize;
        }
        setTimeScaleOutsideMenu(1);
        co_return;
    }
    // Awaited so that the normal time scale returns only when the widening is over.
    co_await startSequence(zoom_steps::widenToRest(fow, Ofow, rig()));
    setTimeScaleOutsideMenu(1);
}

zoom_steps::ZoomRig zoomEvt_njb::rig() const
{
    // The rig carries lookups instead of pointers, so a camera or follower that is replaced or
    // removed between frames is not held on to. Both lambdas capture this, so a rig must not
    // outlive the behaviour.
    return {[this] { return world().find<platform::Camera>("mainCamera", platform::expect(*this)).get(); },
            [this] { return world().find<CameraFollow>("mainCameraMove", platform::expect(*this)).get(); }};
}

bool zoomEvt_njb::jumpView() const
{
    // Only the jump scene has it; elsewhere the close-up camera zooms instead.
    return static_cast<bool>(world().find<platform::SceneObject>("njbJump"));
}

platform::SceneObject* zoomEvt_njb::closeUpCamera() const
{
    return world().find<platform::SceneObject>("mainCamera_m", platform::expect(*this)).get();
}

void zoomEvt_njb::recordPlacement(const platform::SceneObject* camera)
{
    // Without a camera the placement recorded last is kept.
    if (!camera) return;
    camloc = camera->position();
    camrot = camera->rotation();
}

void zoomEvt_njb::setSway(bool on) const
{
    if (auto sway = world().find<platform::CameraSway>("mainCamera_m", platform::expect(*this))) sway->setEnabled(on);
}

void zoomEvt_njb::setTimeScaleOutsideMenu(float scale) const
{
    // The menu holds its own time scale while it is open.
    if (!world().find<platform::SceneObject>("njbj_uiMenu")) world().time().setTimeScale(scale);
}
