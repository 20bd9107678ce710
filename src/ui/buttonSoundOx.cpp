/*
 * Keeps one on/off switch in step across picture, mixer, game state and store. refresh goes from
 * the kept word to the switch, check from the inverted switch to the word, and both use show for
 * the picture and the master level. Without a game state refresh does nothing and check only plays
 * the click.
 */
#include "ui/buttonSoundOx.hpp"

#include "core/eventCon.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/ui/UiImage.hpp"

using namespace platform;

const ClassInfo& buttonSoundOx::info()
{
    static const ClassInfo info = ClassBuilder<buttonSoundOx>("buttonSoundOx")
                                      .field("block", &buttonSoundOx::block)
                                      .field("Pblock", &buttonSoundOx::Pblock)
                                      .field("click", &buttonSoundOx::click)
                                      .operation("refresh", &buttonSoundOx::refresh)
                                      .operation("check", &buttonSoundOx::check)
                                      .build();
    return info;
}

Mixer* buttonSoundOx::masterMixer() const
{
    AudioSystem* audio = AudioSystem::of(world());
    return audio ? &audio->mixer() : nullptr;
}

void buttonSoundOx::show(bool soundOn)
{
    // Picture and level are set independently: a missing image does not stop the mixer, nor a
    // missing mixer the picture.
    if (auto image = object().find<UiImage>("hpBoxImg", expect(*this))) image->setSprite(soundOn ? block : Pblock);
    if (Mixer* mixer = masterMixer()) mixer->setFloat("masterVol", soundOn ? onLevel : Mixer::kSilentDecibels);
}

void buttonSoundOx::refresh()
{
    eventCon* state = eventCon::instance();
    if (!state) return;
    if (state->soundOx == "on") {
        state->sndCheck = true;
    } else if (state->soundOx == "off") {
        state->sndCheck = false;
    } else {
        return;
    }
    show(state->sndCheck);
}

void buttonSoundOx::check()
{
    if (auto* source = object().root().get<AudioSource>()) source->playOneShot(click);
    eventCon* state = eventCon::instance();
    if (!state) return;
    // Inverts sndCheck rather than the word, so the two must agree beforehand; refresh brings them
    // together for a known word.
    state->sndCheck = !state->sndCheck;
    show(state->sndCheck);
    const std::string text = state->sndCheck ? "on" : "off";
    // Store and game state get the same word, so a later refresh repeats this choice instead of
    // undoing it.
    world().store().setString("sox", text);
    state->soundOx = text;
}
