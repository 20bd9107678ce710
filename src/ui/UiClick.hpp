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

// One of the clicks held by audioCl on the UI root (bt1, bt2...); silent
// without a holder there.
inline void playHeld(const platform::Behaviour& button, audioCl::Clip audioCl::*clip)
{
    if (const auto* held = button.object().root().get<audioCl>()) playOnRoot(button, held->*clip);
}

// The shared clicks of the audioCl holder on the UI root: bt1 for a normal
// click, bt2 for a refusal or a close. Silent without the holder.
enum class Click { Button, Refusal };

inline void playHolderClick(const platform::Behaviour& button, Click click)
{
    playHeld(button, click == Click::Button ? &audioCl::bt1 : &audioCl::bt2);
}

} // namespace ui_click
