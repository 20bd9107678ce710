#pragma once
// Menu buttons play their click once on the audio source of their UI root
// ("Canvas"); with no source there the click is silent.

#include "platform/Engine.hpp"
#include "platform/audio/AudioSource.hpp"
#include "ui/audioCl.hpp"

namespace ui_click {

inline void playOnRoot(const platform::Behaviour& button, const platform::Asset<platform::SoundClip>& clip)
{
    if (auto* source = button.object().root().get<platform::AudioSource>()) source->playOneShot(clip);
}

// The shared clicks of the audioCl holder on the UI root: bt1 for a normal
// click, bt2 for a refusal or a close. Silent without the holder.
enum class Click { Button, Refusal };

inline void playHolderClick(const platform::Behaviour& button, Click click)
{
    const auto* holder = button.object().root().get<audioCl>();
    if (holder) playOnRoot(button, click == Click::Button ? holder->bt1 : holder->bt2);
}

} // namespace ui_click
