#pragma once
// The engine's sound: named clips, logical voices, the mixer, and real playback when a device
// is available.
//
// Clock: a voice's play position advances only in advance(realSeconds), which the application
// calls once per frame with the frame's real (unscaled) delta. Nothing here reads the wall
// clock, so a headless run and a run with a device give the same voice states for the same
// script, and the game's time scale does not bend sound. A voice started during a frame is
// advanced by that frame's advance() call.
//
// Output: unless Options::headless is set, the constructor tries to open a device through
// SDL_mixer. With one, every voice is mirrored to a mixing channel (volume = voice volume x its
// group's gain, pan) and stopped, paused and resumed with it; mixer changes reach playing
// channels at the next advance(). The logical voice stays the truth: the channel is halted when
// the voice ends, whatever the device has played. Without a device (headless, no sound card,
// the device refused) everything works the same, silently; the constructor logs one line
// saying which case applies. When every channel is busy a new voice is logical only.

#include "platform/audio/Mixer.hpp"
#include "platform/audio/MixerGroup.hpp"
#include "platform/audio/Pcm.hpp"
#include "platform/math/Vec.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AudioOutput;

struct ClipId {
    std::uint32_t index = 0;
    friend bool operator==(ClipId, ClipId) = default;
};

// Voice ids are never reused, so a stale id simply refers to a voice that has ended.
struct VoiceId {
    std::uint32_t value = 0; // 0 is no voice
    friend bool operator==(VoiceId, VoiceId) = default;
};

class AudioEngine {
public:
    using Group = MixerGroup;

    // How playAtPoint() turns distance (world units) into volume and pan. Volume is full up to
    // nearDistance, falls linearly to silence at farDistance and stays silent beyond. Pan is the
    // horizontal offset from the listener divided by panDistance, clamped to -1 (left)..1 (right).
    struct PointCurve {
        float nearDistance = 1.0f;
        float farDistance = 30.0f;
        float panDistance = 10.0f;
    };

    struct Options {
        bool headless = false; // never open a device
        int channels = 32;     // SDL_mixer channels when a device is open
        PointCurve pointCurve;
    };

    AudioEngine(); // default Options
    explicit AudioEngine(Options options);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    bool hasDevice() const { return output_ != nullptr; }

    Mixer& mixer() { return mixer_; }
    const Mixer& mixer() const { return mixer_; }

    // Takes the clip's PCM. A name already used throws AudioDataError (two sound files
    // defining the same sound).
    ClipId addClip(std::string name, Pcm pcm);
    // A clip known only by its length, for runs without a sound device where
    // only the timing matters (synthesising every tune would only cost start-up time).
    ClipId addClipOfLength(std::string name, double seconds);
    std::optional<ClipId> clip(std::string_view name) const;
    double clipSeconds(ClipId clip) const;

    // Starts a voice at the clip's start. `volume` is linear, >= 0; `pan` -1 (left)..1 (right).
    // A looping voice plays until stopped; a looping empty clip ends like a one-shot.
    VoiceId play(ClipId clip, float volume, bool loop, Group group, float pan = 0);
    // A voice nobody needs to hold: plays once and ends.
    VoiceId playOneShot(ClipId clip, float volume, Group group = Group::Effects);
    // A one-shot in the Effects group, attenuated and panned by its place (see PointCurve).
    VoiceId playAtPoint(ClipId clip, Vec2 position, Vec2 listener, float volume);

    // These accept ended voices and do nothing for them.
    void stop(VoiceId voice);
    void pause(VoiceId voice);
    void resume(VoiceId voice);
    void setVolume(VoiceId voice, float volume);

    // True from play() until the voice ends or is stopped, except while paused.
    bool isPlaying(VoiceId voice) const;
    bool isPaused(VoiceId voice) const;
    // Play position in seconds within the clip; 0 for an ended voice.
    double position(VoiceId voice) const;
    // The voice's linear volume x its group's gain, as sent to the device; 0 for an ended voice.
    float outputGain(VoiceId voice) const;
    float pan(VoiceId voice) const;
    std::size_t voiceCount() const { return voices_.size(); }

    // Moves every unpaused voice on by `realSeconds` (>= 0); ends voices that reach their
    // clip's end, wraps looping ones, and refreshes the device's channel volumes.
    void advance(double realSeconds);

private:
    struct Clip {
        std::string name;
        std::size_t frames = 0; // the samples themselves live in the output, when there is one
    };
    struct Voice {
        ClipId clip;
        float volume = 1;
        bool loop = false;
        Group group = Group::Effects;
        float pan = 0;
        double position = 0; // samples
        bool paused = false;
        int channel = -1; // device channel, -1 when logical only
    };

    const Voice* find(VoiceId voice) const;
    Voice* find(VoiceId voice);
    void end(std::map<std::uint32_t, Voice>::iterator voice);
    void refreshChannel(const Voice& voice);
    float gainOf(const Voice& voice) const;

    Options options_;
    Mixer mixer_;
    std::vector<Clip> clips_;
    std::map<std::uint32_t, Voice> voices_; // ordered, so every pass runs in the same order
    std::uint32_t nextVoice_ = 1;
    std::unique_ptr<AudioOutput> output_;
};

} // namespace platform
