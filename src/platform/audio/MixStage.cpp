#include "platform/audio/MixStage.hpp"

#include "platform/audio/Pan.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr float kGlidePerFrame = 1.0f / (0.005f * Pcm::kSampleRate); // full scale in 5 ms
constexpr double kDcCutoffHz = 5;
// -1.5 dBFS: half a decibel under the -1 dBTP the mix must keep, for the estimate's error.
const float kCeiling = std::pow(10.0f, -1.5f / 20.0f);

float glide(float now, float target)
{
    return now + std::clamp(target - now, -kGlidePerFrame, kGlidePerFrame);
}

} // namespace

MixStage::MixStage() : limiter_(kCeiling)
{
    // Room for a device's buffer of a stream, so that the audio callback need not allocate.
    scratch_.reserve(2 * 4096);
}

std::array<float, 2> MixStage::sideGains(const ClipSlot& clip, float gain, float pan)
{
    // A stereo clip (a tune) keeps its own image and is only balanced; a mono one is panned.
    std::array<float, 2> sides = clip.channels == 2 ? std::array<float, 2>{std::min(1.0f, 1.0f - pan), std::min(1.0f, 1.0f + pan)}
                                                    : panGains(pan);
    return {sides[0] * gain, sides[1] * gain};
}

void MixStage::start(std::uint32_t id, std::shared_ptr<ClipSlot> clip, bool loop, float gain, float pan)
{
    std::lock_guard lock(mutex_);
    Voice voice;
    voice.target = sideGains(*clip, gain, pan);
    voice.gain = voice.target; // clips begin at silence: no glide needed
    voice.clip = std::move(clip);
    voice.loop = loop;
    voices_[id] = std::move(voice);
}

void MixStage::stop(std::uint32_t id)
{
    std::lock_guard lock(mutex_);
    auto it = voices_.find(id);
    if (it != voices_.end()) it->second.stopping = true;
}

void MixStage::pause(std::uint32_t id)
{
    std::lock_guard lock(mutex_);
    auto it = voices_.find(id);
    if (it != voices_.end()) it->second.paused = true;
}

void MixStage::resume(std::uint32_t id)
{
    std::lock_guard lock(mutex_);
    auto it = voices_.find(id);
    if (it != voices_.end()) it->second.paused = false;
}

void MixStage::setGain(std::uint32_t id, float gain, float pan)
{
    std::lock_guard lock(mutex_);
    auto it = voices_.find(id);
    if (it != voices_.end()) it->second.target = sideGains(*it->second.clip, gain, pan);
}

std::size_t MixStage::voiceCount() const
{
    std::lock_guard lock(mutex_);
    return voices_.size();
}

bool MixStage::addVoice(Voice& v, std::size_t frames)
{
    const ClipSlot& clip = *v.clip;
    if (!clip.isReady()) return !v.stopping; // waits at its start
    const bool silencing = v.stopping || v.paused;
    const std::array<float, 2> target = silencing ? std::array<float, 2>{0.0f, 0.0f} : v.target;
    const std::size_t length = clip.frames;
    const auto width = static_cast<std::size_t>(clip.channels);
    const std::size_t right = width - 1; // a mono clip feeds both sides
    for (std::size_t i = 0; i < frames;) {
        if (v.position >= length) {
            if (!v.loop || length == 0) return false;
            v.position = 0;
        }
        // Up to the clip's end at a time, so that a stream renders only what is heard.
        const std::size_t count = std::min(frames - i, length - v.position);
        if (v.gain[0] == 0 && v.gain[1] == 0 && silencing) return !v.stopping;
        const float* samples = clip.read(v.position, count, scratch_);
        for (std::size_t k = 0; k < count; ++k, ++i) {
            if (v.gain[0] == 0 && v.gain[1] == 0 && silencing) {
                // Silent now: a stopped voice is done, a paused one holds its place.
                return !v.stopping;
            }
            v.gain = {glide(v.gain[0], target[0]), glide(v.gain[1], target[1])};
            const float* frame = samples + width * k;
            mix_[2 * i] += frame[0] * v.gain[0];
            mix_[2 * i + 1] += frame[right] * v.gain[1];
            ++v.position;
        }
    }
    return !(v.position >= length && !v.loop);
}

void MixStage::render(std::int16_t* out, std::size_t frames)
{
    std::lock_guard lock(mutex_);
    mix_.assign(2 * frames, 0.0f);
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (addVoice(it->second, frames)) {
            ++it;
        } else {
            it = voices_.erase(it);
        }
    }
    static const double pole = 1.0 - 2.0 * std::numbers::pi * kDcCutoffHz / Pcm::kSampleRate;
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < 2; ++c) {
            const double x = mix_[2 * i + c];
            dcOut_[c] = x - dcIn_[c] + pole * dcOut_[c];
            if (std::fabs(dcOut_[c]) < 1e-30) dcOut_[c] = 0; // no denormals through long silences
            dcIn_[c] = x;
            mix_[2 * i + c] = static_cast<float>(dcOut_[c]);
        }
    }
    limiter_.process(mix_.data(), frames);
    for (std::size_t i = 0; i < 2 * frames; ++i) {
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix_[i], -1.0f, 1.0f) * 32767.0f));
    }
}

} // namespace platform
