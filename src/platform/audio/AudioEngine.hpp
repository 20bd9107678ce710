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
// Output: our own mix stage (see MixStage.hpp) plays what is heard. Unless Options::headless is
// set, the constructor opens a device whose audio callback pulls the mix. With Options::record,
// the mix is also written to a WAV file: what the device played, or, without a device (headless
// runs), one frame's worth of mix rendered in every advance(), so that the same script gives
// the same bytes. Every voice is mirrored to a mix voice (gain = voice volume x its group's gain
// x the group's level in the mix, pan) and stopped, paused and resumed with it; mixer changes
// reach playing voices at the next advance(). The logical voice stays the truth: the mix voice
// ends when the voice ends, whatever the device has played. With neither a device nor a
// recording nothing is mixed and no clip is synthesised; everything else works the same,
// silently. The constructor logs one line saying which case applies. When Options::channels
// voices are mixing, a new voice is logical only.
//
// Clips can be added with their samples, or by their length and a way to make them: those are
// synthesised on a worker thread (see SynthWorker.hpp), the first one played first, and a voice
// of a clip not made yet starts as soon as it is (a headless recording waits for it instead).
// A streamed clip (a tune, see ClipStream.hpp) is never held whole: it is prepared on the worker
// the first time it is played and then mixed a device buffer at a time.

#include "platform/audio/Mixer.hpp"
#include "platform/audio/MixerGroup.hpp"
#include "platform/audio/Pcm.hpp"
#include "platform/audio/SynthWorker.hpp"
#include "platform/math/Vec.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AudioOutput;
class ClipStream;
class MixStage;
class WavWriter;
struct ClipSlot;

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
        int channels = 32;     // voices mixed at once
        PointCurve pointCurve;
        std::filesystem::path record; // a WAV file for the mix; empty for none
    };

    // Where the groups sit in the mix at 0 dB, below full scale: the headroom that keeps the
    // limiter idle in ordinary play and the title and runs near -18 LUFS.
    static constexpr float kMusicLevelDecibels = -4.5f;
    static constexpr float kEffectsLevelDecibels = -4.0f;

    AudioEngine(); // default Options
    explicit AudioEngine(Options options);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;


    Mixer& mixer() { return mixer_; }
    const Mixer& mixer() const { return mixer_; }

    // Takes the clip's PCM. A name already used throws AudioDataError (two sound files
    // defining the same sound).
    ClipId addClip(std::string name, Pcm pcm);
    // A clip of `frames` frames of `channels` channels that `synth` makes on the worker thread,
    // when anything is mixed; otherwise only its length counts. `synth` must give exactly that.
    ClipId addClip(std::string name, std::size_t frames, int channels, std::function<Pcm()> synth);
    // A clip of `frames` frames of `channels` channels mixed from a stream that `prepare` makes
    // on the worker thread when the clip is first played (and anything is mixed).
    ClipId addStreamedClip(std::string name, std::size_t frames, int channels,
                           std::function<std::shared_ptr<const ClipStream>()> prepare);
    // A silent clip of a given length, where only the timing matters.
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
    // A one-shot in the Effects group at a place in a camera's view: `inView` runs from -1 at
    // the view's left (bottom) edge to 1 at its right (top) edge. It pans with x, gently
    // (kViewEdgePan at an edge, so it never leaves one ear), and is at full volume in the view,
    // fading to silence kViewFadeViews view half-widths beyond its edges.
    VoiceId playInView(ClipId clip, Vec2 inView, float volume);
    static constexpr float kViewEdgePan = 0.7f;
    static constexpr float kViewFadeViews = 1.0f;

    // These accept ended voices and do nothing for them.
    void stop(VoiceId voice);
    void pause(VoiceId voice);
    void resume(VoiceId voice);
    void setVolume(VoiceId voice, float volume);
    void setPan(VoiceId voice, float pan); // -1..1, clamped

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
    // clip's end, wraps looping ones, and refreshes the mix voices' gains. A recording
    // without a device gets this frame's share of the mix first.
    void advance(double realSeconds);

private:
    struct Clip {
        std::string name;
        std::size_t frames = 0;
        std::shared_ptr<ClipSlot> slot; // the samples, when anything is mixed
    };
    struct Voice {
        ClipId clip;
        float volume = 1;
        bool loop = false;
        Group group = Group::Effects;
        float pan = 0;
        double position = 0; // samples
        bool paused = false;
        bool mixed = false; // has a mix voice (false when the mix was full or nothing mixes)
    };

    const Voice* find(VoiceId voice) const;
    Voice* find(VoiceId voice);
    void end(std::map<std::uint32_t, Voice>::iterator voice);
    void refreshMix(std::uint32_t id, const Voice& voice);
    float gainOf(const Voice& voice) const;
    float mixGainOf(const Voice& voice) const; // gainOf() at its group's level in the mix
    ClipId addSlot(std::string name, std::shared_ptr<ClipSlot> slot);
    ClipId addMadeClip(std::string name, std::size_t frames, int channels, SynthWorker::Synth synth, SynthWorker::When when);
    // Sends the mix to the recording: what the device played, or this frame's share of it.
    void record(double realSeconds);

    Options options_;
    Mixer mixer_;
    std::vector<Clip> clips_;
    std::map<std::uint32_t, Voice> voices_; // ordered, so every pass runs in the same order
    std::uint32_t nextVoice_ = 1;
    // In destruction order from the bottom: the device stops before the mix and the worker go.
    std::unique_ptr<SynthWorker> worker_;
    std::unique_ptr<MixStage> mix_;
    std::unique_ptr<WavWriter> recording_;
    std::unique_ptr<AudioOutput> output_;
    double recordedSeconds_ = 0;
    std::size_t recordedFrames_ = 0;
};

} // namespace platform
