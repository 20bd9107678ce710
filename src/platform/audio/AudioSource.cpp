/*
 * Drives engine voices for a scene object. The source holds one main voice in voice_ and a list of
 * one-shot voices with their volume scales; update() pushes the current volume, mute and pan to
 * both and drops one-shots that have ended. Sounds placed at a point are started and not tracked,
 * so later changes to the source, including stop(), do not reach them. Methods that need the
 * engine look up the world's AudioSystem first and do without it when there is none.
 */
#include "platform/audio/AudioSource.hpp"

#include "platform/audio/AudioSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Letterbox.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/World.hpp"

#include <algorithm>

namespace platform {

nlohmann::json FieldCodec<MixerGroup>::toJson(MixerGroup v, const DumpContext&)
{
    return v == MixerGroup::Music ? "music" : "effects";
}

void FieldCodec<MixerGroup>::fromJson(MixerGroup& v, const nlohmann::json& j, LoadContext&)
{
    if (j == "music") v = MixerGroup::Music;
    else if (j == "effects") v = MixerGroup::Effects;
    else throw FieldError("expected \"music\" or \"effects\", got " + j.dump());
}

const ClassInfo& AudioSource::info()
{
    static const ClassInfo info = ClassBuilder<AudioSource>("AudioSource")
                                      .fields()
                                      .operation("play", &AudioSource::play)
                                      .operation("pause", &AudioSource::pause)
                                      .operation("unPause", &AudioSource::unPause)
                                      .operation("stop", &AudioSource::stop)
                                      .operation("playOneShot", &AudioSource::playOneShotNamed)
                                      .operation("playHere", &AudioSource::playHereNamed)
                                      .build();
    return info;
}

// Negative results are clamped to 0 but nothing is capped at 1 here: volume 0.8 with scale 2 gives
// 1.6.
float AudioSource::effectiveVolume(float scale) const { return mute ? 0.0f : std::max(0.0f, volume * scale); }

void AudioSource::play()
{
    AudioSystem* audio = AudioSystem::of(world());
    if (!audio) return;
    // The old voice ends and its id is cleared before the clip check, so play() with no clip
    // leaves the main voice silent instead of still playing the former clip.
    audio->engine().stop(voice_);
    voice_ = {};
    if (!clip) return;
    voice_ = audio->engine().play(clip->clip, effectiveVolume(), loop, outputGroup, panStereo);
}

void AudioSource::pause()
{
    if (AudioSystem* audio = AudioSystem::of(world())) audio->engine().pause(voice_);
}

void AudioSource::unPause()
{
    if (AudioSystem* audio = AudioSystem::of(world())) audio->engine().resume(voice_);
}

void AudioSource::stop()
{
    if (AudioSystem* audio = AudioSystem::of(world())) {
        audio->engine().stop(voice_);
        for (const auto& [shot, scale] : oneShots_) audio->engine().stop(shot);
    }
    // Cleared even without an AudioSystem, so no stale ids remain.
    voice_ = {};
    oneShots_.clear();
}

bool AudioSource::isPlaying() const
{
    AudioSystem* audio = AudioSystem::of(world());
    return audio && audio->engine().isPlaying(voice_);
}

double AudioSource::time() const
{
    AudioSystem* audio = AudioSystem::of(world());
    return audio ? audio->engine().position(voice_) : 0;
}

void AudioSource::playOneShot(const Asset<SoundClip>& sound, float volumeScale)
{
    AudioSystem* audio = AudioSystem::of(world());
    if (!audio || !sound) return;
    forgetEndedOneShots(audio->engine());
    // Clamped before it is multiplied and stored: with volume -0.5, a scale of -2 would otherwise
    // come out as an audible 1.0.
    const float scale = std::max(0.0f, volumeScale);
    oneShots_.emplace_back(audio->engine().play(sound->clip, effectiveVolume(scale), false, outputGroup, panStereo), scale);
}

Asset<SoundClip> AudioSource::named(const std::string& sound) const
{
    auto found = world().resources().find<SoundClip>(sound);
    if (!found) logLine("audio: " + object().name() + " has no sound named \"" + sound + "\" to play");
    return Asset<SoundClip>{sound, found};
}

void AudioSource::playOneShotNamed(std::string sound) { playOneShot(named(sound)); }

void AudioSource::playHereNamed(std::string sound) { playClipAtPoint(named(sound), object().position(), effectiveVolume()); }

void AudioSource::playClipAtPoint(const Asset<SoundClip>& sound, Vec3 position, float volume)
{
    // A static method has no object to ask, so it uses the global world; the qualifier gets past
    // the member world().
    AudioSystem* audio = AudioSystem::of(platform::world());
    if (!audio || !sound) return;
    volume = std::max(0.0f, volume);
    // Heard as seen: placed by the main camera's view, or by the listener in a world without one.
    if (const Camera* camera = Camera::main()) {
        const Vec2 screen = camera->worldToScreen(position);
        // Maps screen coordinates to -1..1 with y turned upwards: the screen's top left (0, 0)
        // becomes (-1, 1), its centre (0, 0) and its bottom right (1, -1). Points off screen fall
        // outside that range.
        const Vec2 inView{2.0f * screen.x / kLogicalWidth - 1.0f, 1.0f - 2.0f * screen.y / kLogicalHeight};
        audio->engine().playInView(sound->clip, inView, volume);
    } else {
        audio->engine().playAtPoint(sound->clip, {position.x, position.y}, audio->listener(), volume);
    }
}

void AudioSource::onEnable()
{
    if (playOnAwake) play();
}

void AudioSource::onDisable()
{
    stop();
    // Without this, an application resume after the source was disabled and enabled again could
    // resume a voice the application never paused.
    pausedByApp_ = false;
}

void AudioSource::update()
{
    AudioSystem* audio = AudioSystem::of(world());
    if (!audio) return;
    AudioEngine& engine = audio->engine();
    engine.setVolume(voice_, effectiveVolume());
    engine.setPan(voice_, panStereo);
    forgetEndedOneShots(engine);
    for (const auto& [shot, scale] : oneShots_) {
        engine.setVolume(shot, effectiveVolume(scale));
        engine.setPan(shot, panStereo);
    }
}

void AudioSource::onApplicationPause(bool paused)
{
    // Only a voice that was playing is marked, so one the game had paused itself stays paused on
    // resume. One-shots are not touched here.
    if (paused && isPlaying()) {
        pause();
        pausedByApp_ = true;
    } else if (!paused && pausedByApp_) {
        unPause();
        pausedByApp_ = false;
    }
}

void AudioSource::forgetEndedOneShots(AudioEngine& engine)
{
    // A paused voice does not count as playing, so both tests are needed to keep it in the list.
    std::erase_if(oneShots_, [&](const auto& shot) { return !engine.isPlaying(shot.first) && !engine.isPaused(shot.first); });
}

} // namespace platform
