#pragma once
// The sound on/off button on "ButtonSoundOx": the master switch of the mixer
// ("masterVol" 0 dB on, -80 dB off), shown by the picture of its child
// "hpBoxImg" and kept in the store under "sox" ("on" or "off") and in
// eventCon.soundOx and eventCon.sndCheck.
//
// Hooks:
//   onEnable  refresh (before eventCon has read "sox" at start-up it finds
//             soundOx empty and changes nothing; eventCon calls refresh then)

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/render/SpriteAsset.hpp"

namespace platform {
class Mixer;
}

class buttonSoundOx : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr float onLevel = 0;  // dB of "masterVol" while sound is on

    VESKELIN_FIELDS(buttonSoundOx)
    VESKELIN_FIELD(platform::Asset<platform::SpriteAsset>, block)  // shown while sound is on
    VESKELIN_FIELD(platform::Asset<platform::SpriteAsset>, Pblock)  // shown while sound is off
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, click)
    // The world's one mixer (the AudioSystem's), or nullptr in a world
    // without audio; the scene makes no mixer object of its own.
    platform::Mixer* masterMixer() const;

    // Applies eventCon.soundOx: "on" or "off" sets the picture, sndCheck and
    // the master level; anything else (no "sox" stored) changes nothing.
    void refresh();
    // The button: plays click on the root's audio source, inverts the switch
    // and stores it under "sox".
    void check();

    void onEnable() override { refresh(); }

private:
    void show(bool soundOn);
};
