#pragma once
// A button that opens something: active() plays click1 once on the UI root's
// audio source and shows target.

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

class buttonActive : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(buttonActive)
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, click1)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, target)  // the object to show

    void active();
};
