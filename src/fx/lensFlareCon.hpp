#pragma once
// The sun flare on the background camera "Camera_bg": dimmed away when a run
// begins (startt calls smdoff) and brought back on stage 6 (bgcChan calls
// rbright).
//
// Hooks:
//   onCreate  lf = the LensFlare of this object, orBright = its brightness
// The dimming lowers the brightness by a step once a frame (frames, not game
// time, so it also runs at time scale 0) until it is at or below 0, then sets
// it to 0 and disables the flare: 500 frames for a brightness of 1 at 0.002.

#include "platform/Engine.hpp"

namespace platform {
class LensFlare;
}

class lensFlareCon : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(lensFlareCon)
    VESKELIN_FIELD(platform::Ref<platform::LensFlare>, lf)
    VESKELIN_FIELD(float, orBright, 0)
    VESKELIN_FIELD(float, smdT, 0.002f)  // brightness removed per frame

    // Dims away by smdT per frame.
    void smdoff();
    // Enables the flare at orBright; a dimming still under way ends.
    void rbright();
    // Dims away by oo per frame.
    void smdff(float oo);

    void onCreate() override;

private:
    platform::Sequence dim(float step);
};
