#pragma once
// A close button of the menus: it hides its own object or an ancestor, and
// on the way plays its click, restores game time, shows another panel or
// restarts the title animations as its flags ask.
//
// "Closing" (disActive, disActivePlayani) hides the parent if `parent`,
// otherwise the UI root if `root`, otherwise the button's own object.
//
// Hooks:
//   onStart   in the scene "mainMenu" hides "bugSayAni" under "BugSayBox";
//             with tutoDelay the UiButton on this object is not interactable
//             and react makes it so again after 1 s of real time
//   onEnable  a delay cut short by hiding the button starts again (a button
//             left unusable for good would lock its panel)
// Clicks play on the audio source of the UI root, once.
//
// A close while "title" is shown begins one more idle count of the title
// (loadStoryFull.waitNpop on "titleVesk"). "BugSayBox", the "mode" and
// "credit" panels, "introCartoon", "aniback" and "enterWTH" come with later
// work: their steps do nothing while they are missing. The other objects a
// step needs ("moveUiBox", "rstWall", "ButtonShare", the animator on
// tgCanvNa) are expected: a miss is logged once and the step skipped.

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

#include <string>

class buttonX : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr double tutoDelaySeconds = 1.0;  // real time
    static constexpr float moveUiBoxY = 32;

    platform::Asset<platform::SoundClip> clickX;
    bool parent = false;    // close the parent object
    bool pparent = false;   // buttonXclick also closes the grandparent
    bool ppparent = false;  // buttonXclick also closes the great-grandparent
    bool root = false;      // close the UI root
    int clkok = 0;          // 1 once veskEndCong has run
    std::string tgCanvNa = "title";  // object whose animator disActivePlayani restarts
    bool tgCanv = false;             // disActivePlayani restarts the title and story animations
    platform::Ref<platform::SceneObject> tgCanvOb;  // shown by disActive when tgCanvObj
    bool tgCanvObj = false;
    bool backCurrentT = false;  // disActive restores the time scale to eventCon.currentT
    bool tutoDelay = false;     // unusable for the first second of real time

    void onStart() override;
    void onEnable() override;

    // Once per object: click, "moveUiBox" to y 32, clkok = 1.
    void veskEndCong();
    void disActive();
    void disActivePlayani();
    void buttonXclick();
    // Waits tutoDelaySeconds of real time, then the button is usable again.
    platform::Sequence react();

private:
    void startDelay();
    void setUsable(bool usable);
    void playClick();
    void close();
    void startTitleIdleTimer();

    bool delaying_ = false;
};
