#pragma once
// A holder of sprites and sound clips for the scene to reach; no behaviour.

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/render/SpriteAsset.hpp"

#include <vector>

class storage : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(storage)
    VESKELIN_FIELD(std::vector<platform::Asset<platform::SpriteAsset>>, img)
    VESKELIN_FIELD(std::vector<platform::Asset<platform::SoundClip>>, audioclip)
};
