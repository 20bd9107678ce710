#pragma once
// The secondary ad network's rewards on "netAd". For now it grants the one
// heart of a heart pick-up or a star award (extHeart); showing videos by
// placement comes with the ad work.

#include "platform/Engine.hpp"

#include <string>

class netNad_vesk : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    int videok = 0;                             // not read
    platform::Ref<platform::SceneObject> htadd; // template: the heart-gain pop-up
    std::string zonename;                       // the placement last asked for

    // eventCon.heartN += 1, and a copy of htadd at this object's position and
    // rotation under "Canvas" (no pop-up without a "Canvas"). The caller
    // redraws the heart row.
    void extHeart();
};
