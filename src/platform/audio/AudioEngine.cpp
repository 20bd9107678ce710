#include "platform/audio/AudioEngine.hpp"

#include "platform/audio/AudioDataError.hpp"
#include "platform/audio/AudioOutput.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

AudioEngine::AudioEngine() : AudioEngine(Options{}) {}

AudioEngine::AudioEngine(Options options) : options_(options)
{
    if (options_.headless) {
        logLine("audio: headless, no sound device; voices run silently");
        return;
    }
    std::string whyNot;
    output_ = AudioOutput::open(options_.channels, whyNot);
    if (output_) {
        logLine("audio: playing through " + output_->describe());
    } else {
        logLine("audio: no sound device (" + whyNot + "); voices run silently");
    }
}

AudioEngine::~AudioEngine() = default;

ClipId AudioEngine::addClip(std::string name, Pcm pcm)
{
    if (clip(name)) throw AudioDataError("audio: a clip named \"" + name + "\" was already added");
    if (output_) output_->addClip(pcm);
    clips_.push_back({std::move(name), pcm.frames()});
    return ClipId{static_cast<std::uint32_t>(clips_.size() - 1)};
}

ClipId AudioEngine::addClipOfLength(std::string name, double seconds)
{
    const auto frames = static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * Pcm::kSampleRate));
    if (output_) {
        Pcm silence;
        silence.samples.assign(frames, 0.0f);
        return addClip(std::move(name), std::move(silence));
    }
    if (clip(name)) throw AudioDataError("audio: a clip named \"" + name + "\" was already added");
    clips_.push_back({std::move(name), frames});
    return ClipId{static_cast<std::uint32_t>(clips_.size() - 1)};
}

std::optional<ClipId> AudioEngine::clip(std::string_view name) const
{
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].name == name) return ClipId{static_cast<std::uint32_t>(i)};
    }
    return std::nullopt;
}

double AudioEngine::clipSeconds(ClipId clip) const
{
    assert(clip.index < clips_.size());
    return static_cast<double>(clips_[clip.index].frames) / Pcm::kSampleRate;
}

VoiceId AudioEngine::play(ClipId clip, float volume, bool loop, Group group, float pan)
{
    assert(clip.index < clips_.size());
    assert(volume >= 0);
    Voice voice{clip, volume, loop, group, std::clamp(pan, -1.0f, 1.0f)};
    if (output_) {
        voice.channel = output_->start(clip.index, loop);
        refreshChannel(voice);
    }
    VoiceId id{nextVoice_++};
    voices_.emplace(id.value, voice);
    return id;
}

VoiceId AudioEngine::playOneShot(ClipId clip, float volume, Group group)
{
    return play(clip, volume, false, group);
}

VoiceId AudioEngine::playAtPoint(ClipId clip, Vec2 position, Vec2 listener, float volume)
{
    const PointCurve& c = options_.pointCurve;
    Vec2 offset = position - listener;
    float distance = offset.length();
    float attenuation = 1.0f;
    if (distance >= c.farDistance) {
        attenuation = 0.0f;
    } else if (distance > c.nearDistance) {
        attenuation = 1.0f - (distance - c.nearDistance) / (c.farDistance - c.nearDistance);
    }
    float pan = std::clamp(offset.x / c.panDistance, -1.0f, 1.0f);
    return play(clip, volume * attenuation, false, Group::Effects, pan);
}

const AudioEngine::Voice* AudioEngine::find(VoiceId voice) const
{
    auto it = voices_.find(voice.value);
    return it == voices_.end() ? nullptr : &it->second;
}

AudioEngine::Voice* AudioEngine::find(VoiceId voice)
{
    auto it = voices_.find(voice.value);
    return it == voices_.end() ? nullptr : &it->second;
}

void AudioEngine::end(std::map<std::uint32_t, Voice>::iterator voice)
{
    if (voice->second.channel >= 0) output_->stop(voice->second.channel);
    voices_.erase(voice);
}

void AudioEngine::stop(VoiceId voice)
{
    auto it = voices_.find(voice.value);
    if (it != voices_.end()) end(it);
}

void AudioEngine::pause(VoiceId voice)
{
    Voice* v = find(voice);
    if (!v || v->paused) return;
    v->paused = true;
    if (v->channel >= 0) output_->pause(v->channel);
}

void AudioEngine::resume(VoiceId voice)
{
    Voice* v = find(voice);
    if (!v || !v->paused) return;
    v->paused = false;
    if (v->channel >= 0) output_->resume(v->channel);
}

void AudioEngine::setVolume(VoiceId voice, float volume)
{
    assert(volume >= 0);
    Voice* v = find(voice);
    if (!v) return;
    v->volume = volume;
    refreshChannel(*v);
}

bool AudioEngine::isPlaying(VoiceId voice) const
{
    const Voice* v = find(voice);
    return v && !v->paused;
}

bool AudioEngine::isPaused(VoiceId voice) const
{
    const Voice* v = find(voice);
    return v && v->paused;
}

double AudioEngine::position(VoiceId voice) const
{
    const Voice* v = find(voice);
    return v ? v->position / Pcm::kSampleRate : 0.0;
}

float AudioEngine::outputGain(VoiceId voice) const
{
    const Voice* v = find(voice);
    return v ? gainOf(*v) : 0.0f;
}

float AudioEngine::pan(VoiceId voice) const
{
    const Voice* v = find(voice);
    return v ? v->pan : 0.0f;
}

float AudioEngine::gainOf(const Voice& voice) const
{
    return voice.volume * mixer_.gain(voice.group);
}

void AudioEngine::refreshChannel(const Voice& voice)
{
    if (voice.channel >= 0) output_->setGain(voice.channel, gainOf(voice), voice.pan);
}

void AudioEngine::advance(double realSeconds)
{
    assert(realSeconds >= 0);
    const double frames = realSeconds * Pcm::kSampleRate;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.paused) v.position += frames;
        const auto length = static_cast<double>(clips_[v.clip.index].frames);
        if (v.position >= length) {
            if (!v.loop || length == 0) {
                end(it++);
                continue;
            }
            v.position = std::fmod(v.position, length);
        }
        refreshChannel(v);
        ++it;
    }
}

} // namespace platform
