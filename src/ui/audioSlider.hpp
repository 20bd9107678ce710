#pragma once
// The two volume sliders of the volume panel: the sound-effect level and the
// music level, in decibels, set on the mixer ("soundVol", "musicVol") and kept
// in the game state (eventCon.soundvol, eventCon.musicvol), which outlives the
// scene. The sliders' value changes call soundVol and musicVol with their value.
//
// A level below lowestLevel means off (-80 dB); -24 itself stays -24.
// The first call of each after the object is made, or after Star, applies the
// level kept in the game state instead of its argument, so a new slider object
// starts from the player's earlier choice rather than from its own position.
// The game state reads the levels saved at the last DTsave when it starts.

#include "platform/Engine.hpp"

namespace platform {
class Mixer;
}

class eventCon;

class audioSlider : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr float lowestLevel = -24;  // dB; anything lower is off
    // The mixer's level for a slider level: below lowestLevel, silent.
    static float mixerLevel(float level);

    // The world's one mixer (the AudioSystem's), or nullptr in a world
    // without audio; the scene makes no mixer object of its own.
    platform::Mixer* masterMixer() const;
    VESKELIN_FIELDS(audioSlider)
    VESKELIN_FIELD(bool, starts, true)  // the next soundVol takes eventCon.soundvol
    VESKELIN_FIELD(bool, startm, true)  // the next musicVol takes eventCon.musicvol

    void soundVol(float soundlevel);
    void musicVol(float soundlevel);
    // Makes both levels apply the kept ones again, at once.
    void Star();

    // Opening the panel puts both sliders ("box/soundSlider", "box/musicSlider")
    // at the levels kept in the game state, so they show the player's choice.
    void onEnable() override;

private:
    void setLevel(const char* parameter, float soundlevel, bool& first, float eventCon::*kept);
};
