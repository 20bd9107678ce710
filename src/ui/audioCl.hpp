#pragma once
// The click sounds of the menus, on the root object of the UI. Buttons play
// bt1 for a normal click and bt2 for refusals and closing, once, on the audio
// source of their own root object; bt3 to bt5 and bts are held for the scene.
// A holder only: it has no operations and no hooks.

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

#include <vector>

class audioCl : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    using Clip = platform::Asset<platform::SoundClip>;

    VESKELIN_FIELDS(audioCl)
    VESKELIN_FIELD(Clip, bt1)
    VESKELIN_FIELD(Clip, bt2)
    VESKELIN_FIELD(Clip, bt3)
    VESKELIN_FIELD(Clip, bt4)
    VESKELIN_FIELD(Clip, bt5)
    VESKELIN_FIELD(std::vector<Clip>, bts)
};
