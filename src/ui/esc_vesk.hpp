#pragma once
// The back key, on the scene object "esc". Every frame in which the back key
// (Escape, gamepad east or back) went down, quit() closes the topmost thing
// that is open, in this order of states (the first that holds). The phone's
// menu key, Start on a pad, pauses on the desktop instead (see pauseBt).
//
//   Panel          an object tagged "UIs" is shown     hide it
//   Story          "story_full" is shown               disActive of the buttonX on "stfBg"
//   Paused         "pusBt" is shown                    resume (pauseBt on "pusBt")
//   CharacterList  "miniminiScroll View" is shown      drop the item preview "isgo", hide the list
//                  while "title" is not
//   Nothing        no "aySure"                         show "aySure" under "Canvas", eventCon.DTsave()
//   SureToQuit     "aySure" on the title, or `ending`  quit the application
//   SureToTitle    "aySure" during a run               abandon the run, back to the title
//
// `ending` is set by the player at the exit door of the last stage.
//
// The objects a step acts on ("Canvas", "stfBg", "rstWall", "bgm", ...) are
// expected: a miss is logged once and that step skipped. The state tests and
// the hides of what may be shown look objects up silently.
//
// Hooks:
//   onStart  oo = "Canvas", whose audio source plays the back-key click
//   update   the keys, read from the InputSystem

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

#include <string>
#include <string_view>

namespace platform {
class Animator;
}

class esc_vesk : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    enum class BackState { Panel, Story, Paused, CharacterList, Nothing, SureToQuit, SureToTitle };

    using Object = platform::Ref<platform::SceneObject>;
    using Clip = platform::Asset<platform::SoundClip>;

    Object escPop;                // not read
    platform::Vec3 escPosition{}; // not read
    int Check = 0;                // not read
    Clip click4;                  // not read
    Clip click3;                  // not read
    Clip click2;                  // the back-key click
    int GCount = 0;               // not read
    platform::Ref<platform::Animator> anim;  // not read
    std::string levelTarget;      // not read
    Object oo;                    // "Canvas"
    // Stands in for the audio mixer the scene names; not read.
    Object masterMixer;
    bool ending = false;          // the final ending is shown

    void onStart() override;
    void update() override;

    // What the back key would do now.
    BackState backState() const;
    // One press of the back key.
    void quit();

private:
    platform::SceneObject* canvas() const { return oo.get(); }
    // A child of "Canvas" the back key needs, shown or not; a miss is logged.
    platform::Ref<platform::SceneObject> canvasChild(std::string_view name) const;
    void playClick();
    void closeCharacterList();
    void openSure();
    void quitApplication();
    void returnToTitle();
    void clearHearts();
    void resetScore();
    void startTitleMusic();
};
