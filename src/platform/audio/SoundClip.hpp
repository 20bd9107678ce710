#pragma once
// A playable sound as a named resource (assetKind "sound"): a synthesised sound
// effect or a sequenced music track, already rendered into the AudioSystem's
// engine. Made by loadAudio(); valid while that AudioSystem lives.

#include "platform/audio/AudioEngine.hpp"

#include <string>

namespace platform {

enum class SoundKind { Effect, Music };

struct SoundClip {
    static constexpr const char* assetKind = "sound";

    std::string name;
    ClipId clip;
    SoundKind kind = SoundKind::Effect;
    double seconds = 0;
    // Whether the music file asks to loop; sound effects do not.
    bool loops = false;
};

} // namespace platform
