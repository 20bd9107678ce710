#pragma once
// A component that plays SoundClips through the world's AudioSystem (a world
// without one plays nothing and reports nothing playing).
//
// Its own voice plays `clip` with play(); one-shots add voices beside it.
// Volume, mute and panStereo are applied to its voices every update; volume is
// linear, 0..1; panStereo from -1 (left) to 1 (right). Pitch is kept for scene files but not applied: the engine plays clips
// at their own rate. Every voice of the source stops when it is disabled, its
// object deactivated or destroyed; the application's pause pauses its voice
// and the resume resumes it. Voices advance on real time (see AudioSystem).

#include "platform/audio/MixerGroup.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/scene/Behaviour.hpp"

#include <vector>

namespace platform {

// Scene files write the output group as "music" or "effects".
template <>
struct FieldCodec<MixerGroup> : PlainCodec<MixerGroup> {
    static std::string typeName() { return "mixerGroup"; }
    static nlohmann::json toJson(MixerGroup v, const DumpContext&);
    static void fromJson(MixerGroup& v, const nlohmann::json& j, LoadContext&);
};

class AudioSource : public Behaviour {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    // Fields.
    VESKELIN_FIELDS(AudioSource)
    VESKELIN_FIELD(Asset<SoundClip>, clip)
    VESKELIN_FIELD(float, volume, 1)
    VESKELIN_FIELD(float, pitch, 1)
    VESKELIN_FIELD(bool, loop, false)
    VESKELIN_FIELD(bool, playOnAwake, true)  // plays `clip` each time the source is enabled
    VESKELIN_FIELD(bool, mute, false)
    VESKELIN_FIELD(MixerGroup, outputGroup, MixerGroup::Effects)
    VESKELIN_FIELD(float, panStereo, 0)

    // Starts `clip` from its start (restarting it if it was playing).
    void play();
    void pause();
    void unPause();
    void stop();
    // The source's own voice is audible or about to be: not paused, not ended.
    bool isPlaying() const;
    // Play position of the source's own voice in clip seconds; 0 when none.
    double time() const;
    // Plays `sound` once beside the source's own voice, at volume x volumeScale.
    void playOneShot(const Asset<SoundClip>& sound, float volumeScale = 1);
    // The same for a sound by name, as an animation event or a script calls it; an unknown
    // name plays nothing and is logged.
    void playOneShotNamed(std::string sound);
    // Plays a sound by name once where the source's object is, as playClipAtPoint does, at the
    // source's volume.
    void playHereNamed(std::string sound);
    // Plays `sound` once in the effects group, panned and faded by where `position` is in the
    // main camera's view (see AudioEngine::playInView); in a world without a main camera,
    // heard from the audio system's listener (x and y of `position` count).
    static void playClipAtPoint(const Asset<SoundClip>& sound, Vec3 position, float volume = 1);

    // The voice of play(), for tests and meters; an ended id when none.
    VoiceId voice() const { return voice_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onApplicationPause(bool paused) override;

private:
    float effectiveVolume(float scale = 1) const;
    // The world's sound of that name; an empty asset, logged, when there is none.
    Asset<SoundClip> named(const std::string& sound) const;
    void forgetEndedOneShots(AudioEngine& engine);

    VoiceId voice_;
    std::vector<std::pair<VoiceId, float>> oneShots_; // voice and its volume scale
    bool pausedByApp_ = false;
};

} // namespace platform
