#pragma once
// The title's idle timer, on the title image "titleVesk": thirty seconds of
// real time without input on the title open the story panel "story_full".
//
// Hooks:
//   onStart  begins waitNpop
//   update   while "title" is active, a Fire1 press this frame (a tap or
//            click off the UI, Space) or any touch on the screen sets cnt = 0
//
// Every waitNpop begun while another runs adds a chain of one-second steps;
// all chains add to the same cnt, and each ends when it opens the story. The
// close buttons and the back key's return to the title begin one more; the
// run start (startt) stops them all.

#include "platform/Engine.hpp"

class loadStoryFull : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr int idleSeconds = 30;

    VESKELIN_FIELDS(loadStoryFull)
    VESKELIN_FIELD(bool, stop, false)  // no operation reads it
    VESKELIN_FIELD(int, cnt, 0)        // real seconds since the last input on the title

    void onStart() override;
    void update() override;

    // One second of real time, then cnt + 1: the story opens at idleSeconds,
    // otherwise a new waitNpop follows.
    platform::Sequence waitNpop();
    // cnt = 0, shows "story_full" under "Canvas", restarts the story text
    // (moveUi.rstNgo on "storyTxt2") and hides "title".
    void strf();
};
