#pragma once
// The pop-up of one more heart that reward videos and heart gifts place under
// "Canvas": it sounds once, shows for half a second of play, then fades out
// over 50 frames and stays, fully transparent, until its scene is left.
//
// Hooks:
//   onStart  moves to its corner of the canvas, plays pop on "Canvas"'s audio
//            source, starts goheart

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

class heartAdd : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr float fadeStep = 0.02f;  // alpha taken away each frame

    VESKELIN_FIELDS(heartAdd)
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, pop)  // played when shown

    void onStart() override;
    // Waits 0.5 x the time scale in game seconds (half a real second while
    // the game runs), stops the animator, then fades the image's alpha by
    // fadeStep a frame down to 0.
    platform::Sequence goheart();
};
