#pragma once
// Pause and resume, on the pause button "pause" and on the paused overlay
// "pusBt", its sibling under "pauseBts". pause() on "pause" stops game time
// (time scale 0), shows the overlay and silences the music (mixer parameter
// "music" at -80 dB); on any other object (the overlay) it restores the time
// scale to eventCon.currentT, sets "music" back to 0 dB and hides the overlay.
// Called by both buttons and by the back key (esc_vesk).

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

class pauseBt : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr const char* pauseButtonName = "pause";
    static constexpr const char* overlayName = "pusBt";
    static constexpr const char* musicParameter = "music";
    static constexpr float fullMusic = 0;  // dB

    platform::Asset<platform::SoundClip> click;
    // Stands in for the audio mixer the scene names; the world's one mixer is used.
    platform::Ref<platform::SceneObject> masterMixer;

    void pause();

private:
    void setMusic(float decibels);
};
