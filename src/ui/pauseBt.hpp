#pragma once
// Pause and resume, on the pause button "pause" and on the paused overlay
// "pusBt", its sibling under "pauseBts". pause() on "pause" stops game time
// (time scale 0), shows the overlay and silences the music (mixer parameter
// "music" at -80 dB); on any other object (the overlay) it restores the time
// scale to eventCon.currentT, sets "music" back to 0 dB and hides the overlay.
// Called by both buttons and by the back key (esc_vesk).
//
// On the desktop the pause button's behaviour also answers the pause button
// of the keyboard or gamepad ("menu": P, Start), which pauses and resumes,
// and, when the desktop setting pauseOnFocusLoss is on, pauses a running game
// whose window loses focus or is minimised; coming back leaves it paused.
// Neither pauses a game whose time is already stopped (a panel holds it).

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

    void update() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;

private:
    // On the pause button, while its run plays (time running, overlay hidden).
    bool running() const;
    // The pause button's sibling "pusBt"; a missing one is logged once.
    platform::Ref<platform::SceneObject> overlay() const;
    void setMusic(float decibels);
};
