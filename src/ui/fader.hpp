#pragma once
// Fades its object's image in or out by changing the alpha of cl, the image's
// colour as faded, once a frame by (the frame's game delta) / t: a full fade
// takes t seconds of game time and stands still while the game is paused.
// The last step may overshoot 1 or go below 0; a fade of t <= 0 is done at once.
//
// Hooks:
//   onStart  cl = the image's colour; then autoFadein or autoFadeout with `time`

#include "platform/Engine.hpp"

namespace platform {
class UiImage;
}

class fader : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(fader)
    VESKELIN_FIELD(float, time, 20)  // seconds of a full fade
    // Clear until the first frame takes the image's colour: a fader shown and
    // told to fade in within one frame fades from clear.
    VESKELIN_FIELD(platform::Color, cl, 0, 0, 0, 0)
    VESKELIN_FIELD(bool, autoFadein, false)
    VESKELIN_FIELD(bool, autoFadeout, false)

    platform::Sequence fadein(float t);
    platform::Sequence fadeout(float t);

    void onStart() override;

private:
    platform::Sequence fade(float t, float direction);
    platform::UiImage* image() const;
};
