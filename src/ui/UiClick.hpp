#pragma once
// Menu buttons play their click once on the audio source of their UI root
// ("Canvas"); with no source there the click is silent.

#include "platform/Engine.hpp"
#include "platform/audio/AudioSource.hpp"

namespace ui_click {

inline void playOnRoot(const platform::Behaviour& button, const platform::Asset<platform::SoundClip>& clip)
{
    if (auto* source = button.object().root().get<platform::AudioSource>()) source->playOneShot(clip);
}

} // namespace ui_click
