#pragma once
// The music player on "bgm" (with its AudioSource). Others raise a track flag
// and start the change sequence playAu, which fades the current track out and
// then plays the track the flags choose (ply).
//
// Clock: the fade lowers the volume by 0.1 per step and waits 0.1 x the time
// scale in game seconds between steps, so it takes about 0.1 s of real time
// per step whatever the scale (at scale 0 the wait ends in the next frame).

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

#include <vector>

namespace platform {
class AudioSource;
}

class bgm : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    using Clip = platform::Asset<platform::SoundClip>;
    static constexpr float fadeStep = 0.1f;

    VESKELIN_FIELDS(bgm)
    VESKELIN_FIELD(Clip, chasel)
    VESKELIN_FIELD(Clip, title)
    VESKELIN_FIELD(Clip, menu)
    VESKELIN_FIELD(Clip, ending)
    VESKELIN_FIELD(std::vector<Clip>, boss)    // one is drawn at random
    VESKELIN_FIELD(std::vector<Clip>, ingame)  // one is drawn at random
    VESKELIN_FIELD(bool, chasell, false)
    VESKELIN_FIELD(bool, titlee, false)
    VESKELIN_FIELD(bool, menuu, false)
    VESKELIN_FIELD(bool, endingg, false)
    VESKELIN_FIELD(bool, bosss, false)
    VESKELIN_FIELD(bool, ingamee, false)

    // Begins playAu.
    void play();
    // Volume 1, the track of the flags (a later flag wins), played from its
    // start; then every flag is cleared. With no flag the clip stays.
    void ply();
    // Fades the current track out, then ply. With no clip, ply at once.
    platform::Sequence playAu();

private:
    platform::AudioSource* source() const;
    Clip drawFrom(const std::vector<Clip>& tracks, const char* list);
};
