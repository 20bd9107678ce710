#pragma once
// A periodic story timer: every 5 seconds of game time it looks at the story
// panel "story_full"; while the panel is closed it counts ntime, and the check
// after ntime has passed ttime opens it (with ttime 6: 35 s of game time after
// the timer starts, and 35 s after each later check that found it closed).
//
// Hooks:
//   onStart  begins timecheck, which runs for as long as the object lives
//
// Game time: at the main scene's base time scale of 20 the story would open
// every 1.75 s of real time, over the runs too, so the main scene places no
// storyFull; a scene at time scale 1 may.

#include "platform/Engine.hpp"

class storyFull : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr double checkSeconds = 5;  // game time

    VESKELIN_FIELDS(storyFull)
    VESKELIN_FIELD(int, ntime, 0)  // checks counted while the story is closed
    VESKELIN_FIELD(int, ttime, 6)  // the story opens at the check after ntime exceeds this

    void onStart() override;

    platform::Sequence timecheck();
    // Shows "story_full", restarts its text and sets ntime = 0.
    void popStrf();
};
