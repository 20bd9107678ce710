#pragma once
// A text that drifts across its parent: once a frame it moves by
// (x, y) * s * d in local units, s the game time scale and d the frame's game
// delta, so a speed of 0.1 is 0.1 units per second at time scale 1 and a
// quarter of that at time scale 0.5 (and nothing while paused). It stops for
// good at a local y of stopY or more, or while `stop` is set.
//
// Hooks:
//   onStart  begins go
//
// With endpo, passing endposi to the right closes the story through the
// buttonX on "stfBg" (disActive), as its close button would; a missing one
// is logged once.

#include "platform/Engine.hpp"

class moveUi : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr float stopY = 63.4f;
    static constexpr platform::Vec3 startPosition{-236, -5, 0};

    bool endpo = false;   // close the story once x passes endposi
    float endposi = 0;    // local x
    bool breakk = false;  // no operation reads it
    float x = 0;          // units per second at time scale 1
    float y = 0.1f;       // units per second at time scale 1
    float limitY = 0;     // no operation reads it
    int randomS = 0;      // no operation reads it
    int randomE = 0;      // no operation reads it
    bool stop = false;    // holds the text; nothing sets it

    void onStart() override;

    platform::Sequence go();
    // Back to startPosition, then go again (in place of a running go).
    void rstNgo();
};
