#pragma once
// Sound effects synthesised from parameters. A sound file (assets/sounds/*.json) holds many
// named sounds; all of it is checked when the file is loaded, so rendering cannot fail later.
//
// File format:
//   { "sounds": { "<name>": <sound>, ... } }
//   <sound> = { "volume": 0..1 (default 1), "parts": [ <part>, ... ] (at least one) }
//   The parts are layered (added together), so a sound can be a chord or noise plus a tone.
//   The sum is scaled by the sound's volume.
//   <part> fields (unknown fields are errors; times in seconds, frequencies in Hz):
//     "wave"      required: "square", "triangle", "sine", "saw" or "noise"
//     "duty"      square only, 0 < duty < 1, default 0.5 (0.125 and 0.25 sound thin, 0.5 hollow)
//     "freq"      required, > 0: pitch at the start; for noise, how often a new random value is
//                 drawn (higher is hissier)
//     "freqEnd"   > 0, default freq: the pitch slides exponentially (evenly in semitones) from
//                 freq to freqEnd over the held duration, and stays there during the release
//     "duration"  required, > 0: how long the part is held, before its release
//     "attack", "decay", "release"  >= 0, default 0; "sustain" 0..1, default 1: the ADSR
//                 envelope (see Envelope.hpp). The part sounds for duration + release.
//     "volume"    0..1, default 1
//     "delay"     >= 0, default 0: when the part starts within the sound
//     "vibrato"   optional { "depth": semitones 0..12, "rate": Hz > 0 }
//     "arpeggio"  optional { "semitones": [offsets...], "step": seconds > 0, "repeat": bool,
//                 default true }: the pitch steps through the offsets every `step` seconds;
//                 with "repeat": false it holds the last one, so [0, 12] is a pitch jump
//                 of an octave after one step.
// A rendered sound lasts max over parts of (delay + duration + release), rounded to samples.

#include "platform/audio/Pcm.hpp"
#include "platform/audio/Tone.hpp"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SoundSynth {
public:
    // Reads a sound file; throws AudioDataError naming the file, the sound and the part.
    static SoundSynth load(const std::string& path);
    // The same from text; `fileName` is only used in messages.
    static SoundSynth parse(std::string_view jsonText, const std::string& fileName);

    std::vector<std::string> names() const; // in name order
    bool contains(std::string_view name) const;

    // Mono float PCM at Pcm::kSampleRate. An unknown name throws AudioDataError naming the file.
    Pcm render(std::string_view name) const;
    // The length render() gives, without rendering.
    std::size_t frames(std::string_view name) const;

private:
    struct Part {
        Tone tone;
        double delay = 0;
    };
    struct Sound {
        double volume = 1;
        std::vector<Part> parts;
    };

    static SoundSynth fromDocument(const nlohmann::json& document, const std::string& fileName);
    static Sound readSound(const nlohmann::json& value, const std::string& where);
    const Sound& find(std::string_view name) const;
    static Part readPart(const nlohmann::json& value, const std::string& where, std::uint32_t index);

    std::string file_;
    std::map<std::string, Sound, std::less<>> sounds_;
};

} // namespace platform
