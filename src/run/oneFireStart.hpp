#pragma once
// The "Fire2" shortcut of the result panel and of the stage-clear panel "clr":
// on "clr" it moves on to the next stage, anywhere else it continues.
//
// Hooks:
//   update  "Fire2" down this frame: restart.clr or restart.rest on "rstWall"

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

class oneFireStart : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(oneFireStart)
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, click1)
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, sts)  // not read
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, clr)

    void update() override;
};
