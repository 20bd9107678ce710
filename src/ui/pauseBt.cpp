/*
 * Switches the game between paused and running, changing the time scale, the overlay and the music
 * together. The object's name decides the role: the pause button pauses and also watches the menu
 * button and the window's focus, while pause() on another object resumes. The two sides meet in
 * overlay(), which looks beside this object under their common parent.
 */
#include "ui/pauseBt.hpp"

#include "core/eventCon.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/settings/DesktopSettings.hpp"
#include "ui/UiClick.hpp"

using namespace platform;

const ClassInfo& pauseBt::info()
{
    static const ClassInfo info = ClassBuilder<pauseBt>("pauseBt")
                                      .field("click", &pauseBt::click)
                                      .field("masterMixer", &pauseBt::masterMixer)
                                      .operation("pause", &pauseBt::pause)
                                      .build();
    return info;
}

void pauseBt::setMusic(float decibels)
{
    if (AudioSystem* audio = AudioSystem::of(world())) audio->mixer().setFloat(musicParameter, decibels);
}

Ref<SceneObject> pauseBt::overlay() const
{
    SceneObject* set = object().parent();
    return set ? set->find(overlayName, expect(*this)) : Ref<SceneObject>{};
}

bool pauseBt::running() const
{
    if (object().name() != pauseButtonName || world().time().timeScale() == 0) return false;
    auto shown = overlay();
    // When no overlay is found, the time scale tested above decides alone.
    return !shown || !shown->activeSelf();
}

void pauseBt::update()
{
    auto* input = world().subsystem<InputSystem>();
    if (object().name() != pauseButtonName || !input || !input->getButtonDown("menu")) return;
    auto shown = overlay();
    if (shown && shown->activeSelf()) {
        // Resuming is left to the overlay's own behaviour, because pause() called on this object
        // would pause again.
        if (auto* resume = shown->get<pauseBt>()) resume->pause();
    } else if (running()) {
        pause();
    }
}

void pauseBt::onApplicationFocus(bool focused)
{
    if (focused) return;
    auto* settings = world().subsystem<DesktopSettings>();
    if (settings && settings->pauseOnFocusLoss() && running()) pause();
}

void pauseBt::onApplicationPause(bool paused)
{
    // If focus loss and minimising both arrive, the second finds the time scale at 0, so running()
    // is false and nothing is paused twice.
    if (paused) onApplicationFocus(false);
}

void pauseBt::pause()
{
    ui_click::playOnRoot(*this, click);
    if (object().name() == pauseButtonName) {
        world().time().setTimeScale(0);
        if (auto shown = overlay()) shown->setActive(true);
        setMusic(Mixer::kSilentDecibels);
        return;
    }
    // Taken from currentT rather than a fixed 1, so resuming does not force normal speed on the
    // run.
    if (const eventCon* state = eventCon::instance()) world().time().setTimeScale(state->currentT);
    setMusic(fullMusic);
    object().setActive(false);
}
