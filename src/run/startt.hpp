#pragma once
// The start button on the title panel: start() turns the title into a run of
// stage eventCon.hdframeN. It enables the character, selects and streams the
// stage's chunk list, switches to the in-game music, shows the run's UI and
// hides the title panel. "Fire2" does the same while the button is active.
//
// Hooks:
//   onCreate  takes "bgm", the spawner on "endOscr" and the fcheck on "fcheck"
//   update    the "Fire2" shortcut (runs only while the button is active)
// The time scale and eventCon.heartN are left as they are.
//
// The title's idle timer (loadStoryFull on "titleVesk") is stopped. The lens flare is the lensFlareCon
// on "Camera_bg", dimmed when there is one.

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

class delNcre;
class fcheck;

class startt : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(startt)
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, click1)
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, sts)  // start jingle, at volume 0.5
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, bgm)  // the music object "bgm"
    VESKELIN_FIELD(platform::Ref<delNcre>, dnc)
    VESKELIN_FIELD(platform::Ref<fcheck>, fck)
    VESKELIN_FIELD(int, playN, 0)  // runs started through this button since it was created

    void start();

    void onCreate() override;
    void update() override;

private:
    fcheck* speedController();
    int stageToStream() const;
    void stopTitleStory();
    void dimLensFlare();
};
