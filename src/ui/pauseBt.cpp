#include "ui/pauseBt.hpp"

#include "core/eventCon.hpp"
#include "platform/audio/AudioSystem.hpp"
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

void pauseBt::pause()
{
    ui_click::playOnRoot(*this, click);
    if (object().name() == pauseButtonName) {
        world().time().setTimeScale(0);
        SceneObject* set = object().parent();
        if (SceneObject* overlay = set ? set->findChild(overlayName) : nullptr) overlay->setActive(true);
        setMusic(Mixer::kSilentDecibels);
        return;
    }
    if (const eventCon* state = eventCon::instance()) world().time().setTimeScale(state->currentT);
    setMusic(fullMusic);
    object().setActive(false);
}
