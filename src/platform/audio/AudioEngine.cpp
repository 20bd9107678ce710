/*
 * Keeps a map of logical voices and mirrors some of them to voices in a mix stage. Adding a clip
 * yields an index into a list that only grows; play() makes a voice from it and, if a mix channel
 * is free, starts a mix voice under the same id. advance() first feeds a recording, then moves
 * positions, ends or wraps voices and pushes gains. The mix stage and the worker exist together or
 * not at all, so code that finds a mix voice may use both.
 */
#include "platform/audio/AudioEngine.hpp"

#include "platform/audio/AudioDataError.hpp"
#include "platform/audio/AudioOutput.hpp"
#include "platform/audio/MixStage.hpp"
#include "platform/audio/SynthWorker.hpp"
#include "platform/audio/WavWriter.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

AudioEngine::AudioEngine() : AudioEngine(Options{}) {}

AudioEngine::AudioEngine(Options options) : options_(std::move(options))
{
    const bool recording = !options_.record.empty();
    if (recording) recording_ = std::make_unique<WavWriter>(options_.record);
    std::string whyNot = "headless";
    if (!options_.headless || recording) {
        mix_ = std::make_unique<MixStage>();
        worker_ = std::make_unique<SynthWorker>();
    }
    // whyNot keeps the value "headless" when this is skipped, and the log line for a recording
    // without a device then shows it as the reason.
    if (!options_.headless) output_ = AudioOutput::open(*mix_, recording, whyNot);
    const std::string into = recording ? ", recording the mix into " + options_.record.string() : "";
    if (output_) {
        logLine("audio: playing through " + output_->describe() + into);
    } else if (recording) {
        logLine("audio: no sound device (" + whyNot + ")" + into + ", a frame at a time");
    } else {
        // With no device and no recording nothing would consume the mix. Both pointers are cleared
        // before any clip can be added, so later tests of mix_ and worker_ settle the silent case.
        mix_.reset();
        worker_.reset();
        logLine(options_.headless ? "audio: headless, no sound device; voices run silently"
                                  : "audio: no sound device (" + whyNot + "); voices run silently");
    }
}

AudioEngine::~AudioEngine()
{
    // The device's last buffers belong in the recording too.
    if (output_) output_->close();
    // With a device this collects what was played up to close(). Without one, zero added seconds
    // leave no new frames due, so nothing is written.
    if (recording_) record(0);
}

ClipId AudioEngine::addSlot(std::string name, std::shared_ptr<ClipSlot> slot)
{
    if (clip(name)) throw AudioDataError("audio: a clip named \"" + name + "\" was already added");
    const std::size_t frames = slot->frames;
    // Without a mix stage the slot is let go and only the name and length stay, which is enough
    // for timing. The new clip's id is its index here, valid for good because clips are never
    // removed.
    clips_.push_back({std::move(name), frames, mix_ ? std::move(slot) : nullptr});
    return ClipId{static_cast<std::uint32_t>(clips_.size() - 1)};
}

ClipId AudioEngine::addClip(std::string name, Pcm pcm)
{
    auto slot = std::make_shared<ClipSlot>();
    slot->frames = pcm.frames();
    slot->channels = pcm.channels;
    slot->pcm = std::move(pcm);
    // Set last, with release order, so that a thread reading the flag with acquire order also sees
    // the samples and counts written above.
    slot->ready.store(true, std::memory_order_release);
    return addSlot(std::move(name), std::move(slot));
}

ClipId AudioEngine::addMadeClip(std::string name, std::size_t frames, int channels, SynthWorker::Synth synth,
                                SynthWorker::When when)
{
    auto slot = std::make_shared<ClipSlot>();
    slot->frames = frames;
    slot->channels = channels;
    // Added before any work is queued, so a duplicate name throws without leaving a job behind.
    // The slot is passed as a copy of the pointer because it is still needed below.
    const ClipId id = addSlot(std::move(name), slot);
    // An empty clip is ready at once and its synth function never runs. With no worker the
    // function is simply dropped.
    if (frames == 0) {
        slot->pcm.channels = channels;
        slot->ready.store(true, std::memory_order_release);
    } else if (worker_) {
        worker_->add(std::move(slot), std::move(synth), when);
    }
    return id;
}

ClipId AudioEngine::addClip(std::string name, std::size_t frames, int channels, std::function<Pcm()> synth)
{
    return addMadeClip(std::move(name), frames, channels, [synth = std::move(synth)](ClipSlot& slot) { slot.pcm = synth(); },
                       SynthWorker::When::Soon);
}

ClipId AudioEngine::addStreamedClip(std::string name, std::size_t frames, int channels,
                                    std::function<std::shared_ptr<const ClipStream>()> prepare)
{
    // Queued as Asked, where addClip() uses Soon: the stream is to be prepared on first play,
    // which play() signals through hurry().
    return addMadeClip(std::move(name), frames, channels,
                       [prepare = std::move(prepare)](ClipSlot& slot) { slot.stream = prepare(); }, SynthWorker::When::Asked);
}

ClipId AudioEngine::addClipOfLength(std::string name, double seconds)
{
    // Rounds to the nearest whole frame; a negative length counts as 0 and gives an empty clip.
    const auto frames = static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * Pcm::kSampleRate));
    return addClip(std::move(name), frames, 1, [frames] { return Pcm{std::vector<float>(frames, 0.0f)}; });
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
    VoiceId id{nextVoice_++};
    // Paused voices count too, since they keep their mix voice. With 32 channels and 32 mixed
    // voices, the next one is logical only, and it stays so for its whole life even if a channel
    // frees up.
    const auto mixing = std::count_if(voices_.begin(), voices_.end(), [](const auto& v) { return v.second.mixed; });
    if (mix_ && mixing < options_.channels && clips_[clip.index].frames > 0) {
        const auto& slot = clips_[clip.index].slot;
        worker_->hurry(*slot);
        mix_->start(id.value, slot, loop, mixGainOf(voice), voice.pan);
        voice.mixed = true;
    }
    // Stored whether or not it is mixed, so position, pausing and ending work the same for a
    // silent voice.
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
    // Testing the far limit first also means the division below runs only when farDistance is
    // greater than nearDistance. With the defaults, a distance of 15.5 gives 1 - 14.5 / 29 = 0.5.
    // At attenuation 0 a voice is still started, so the caller gets a live id.
    if (distance >= c.farDistance) {
        attenuation = 0.0f;
    } else if (distance > c.nearDistance) {
        attenuation = 1.0f - (distance - c.nearDistance) / (c.farDistance - c.nearDistance);
    }
    float pan = std::clamp(offset.x / c.panDistance, -1.0f, 1.0f);
    return play(clip, volume * attenuation, false, Group::Effects, pan);
}

VoiceId AudioEngine::playInView(ClipId clip, Vec2 inView, float volume)
{
    // How far the place lies past the nearest edge on its worse axis, negative inside the view.
    // For (1.5, 0.2) it is 0.5, which gives an attenuation of 0.5 and a pan of 0.7; inside the
    // view the clamp holds the attenuation at 1.
    const float outside = std::max(std::fabs(inView.x), std::fabs(inView.y)) - 1.0f;
    const float attenuation = std::clamp(1.0f - outside / kViewFadeViews, 0.0f, 1.0f);
    const float pan = kViewEdgePan * std::clamp(inView.x, -1.0f, 1.0f);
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

// Invalidates the iterator passed in, so a caller that is looping must step past it first. The mix
// voice is stopped before the erase because its id is read from the entry.
void AudioEngine::end(std::map<std::uint32_t, Voice>::iterator voice)
{
    if (voice->second.mixed) mix_->stop(voice->first);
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
    // An ended voice or a second pause does nothing, so the mix stage gets one pause for each
    // change of state.
    if (!v || v->paused) return;
    v->paused = true;
    if (v->mixed) mix_->pause(voice.value);
}

void AudioEngine::resume(VoiceId voice)
{
    Voice* v = find(voice);
    if (!v || !v->paused) return;
    v->paused = false;
    if (v->mixed) mix_->resume(voice.value);
}

void AudioEngine::setVolume(VoiceId voice, float volume)
{
    assert(volume >= 0);
    Voice* v = find(voice);
    if (!v) return;
    v->volume = volume;
    // Pushed at once, so a new volume does not wait for the next advance().
    refreshMix(voice.value, *v);
}

void AudioEngine::setPan(VoiceId voice, float pan)
{
    Voice* v = find(voice);
    if (!v) return;
    v->pan = std::clamp(pan, -1.0f, 1.0f);
    refreshMix(voice.value, *v);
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

// The group levels are converted once and kept. Any group other than Music gets the effects level.
float AudioEngine::mixGainOf(const Voice& voice) const
{
    static const float music = Mixer::gainFromDecibels(kMusicLevelDecibels);
    static const float effects = Mixer::gainFromDecibels(kEffectsLevelDecibels);
    return gainOf(voice) * (voice.group == Group::Music ? music : effects);
}

void AudioEngine::refreshMix(std::uint32_t id, const Voice& voice)
{
    if (voice.mixed) mix_->setGain(id, mixGainOf(voice), voice.pan);
}

void AudioEngine::record(double realSeconds)
{
    if (output_) {
        std::vector<std::int16_t> played = output_->takeRecorded();
        // The samples are interleaved left and right, two to a frame, hence the division by 2.
        recording_->write(played.data(), played.size() / 2);
        return;
    }
    // Whole frames by the real clock so far, so that rounding never drifts.
    recordedSeconds_ += realSeconds;
    const auto due = static_cast<std::size_t>(std::llround(recordedSeconds_ * Pcm::kSampleRate));
    if (due <= recordedFrames_) return;
    // If each call were worth 100.4 frames, the totals 100.4, 200.8 and 301.2 would round to 100,
    // 201 and 301, giving blocks of 100, 101 and 100.
    const std::size_t frames = due - recordedFrames_;
    recordedFrames_ = due;
    // The same bytes every run: a voice whose clip is still being made waits for it here.
    for (const auto& [id, voice] : voices_) {
        if (voice.mixed) worker_->waitFor(*clips_[voice.clip.index].slot);
    }
    std::vector<std::int16_t> block(2 * frames);
    mix_->render(block.data(), frames);
    recording_->write(block.data(), frames);
}

void AudioEngine::advance(double realSeconds)
{
    assert(realSeconds >= 0);
    // Comes before the voices move, so a voice that ends in this call is still in the mix for the
    // time it covers.
    if (recording_) record(realSeconds);
    const double frames = realSeconds * Pcm::kSampleRate;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.paused) v.position += frames;
        const auto length = static_cast<double>(clips_[v.clip.index].frames);
        if (v.position >= length) {
            // An empty looping clip has to end here, since fmod() by a length of 0 gives NaN.
            if (!v.loop || length == 0) {
                // The increment steps to the next entry before end() erases this one; erasing from
                // a std::map leaves other iterators valid.
                end(it++);
                continue;
            }
            // Keeps the overshoot, even across several loops in one long frame: position 250 in a
            // clip of 100 frames becomes 50.
            v.position = std::fmod(v.position, length);
        }
        // Runs for paused voices as well, and it is how a changed mixer gain reaches voices that
        // are already playing.
        refreshMix(it->first, v);
        ++it;
    }
}

} // namespace platform
