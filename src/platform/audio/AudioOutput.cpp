#include "platform/audio/AudioOutput.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

namespace {

constexpr int kDeviceChannels = 2;
constexpr int kDeviceBufferFrames = 1024;
bool deviceOpen = false;

} // namespace

std::unique_ptr<AudioOutput> AudioOutput::open(int channels, std::string& whyNot)
{
    assert(!deviceOpen && "one AudioOutput at a time");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    // No allowed changes: SDL converts to the hardware's format, so our chunks always match.
    if (Mix_OpenAudioDevice(Pcm::kSampleRate, AUDIO_S16SYS, kDeviceChannels, kDeviceBufferFrames, nullptr, 0) != 0) {
        whyNot = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    deviceOpen = true;
    return std::unique_ptr<AudioOutput>(new AudioOutput(channels));
}

AudioOutput::AudioOutput(int channels) : busy_(static_cast<std::size_t>(Mix_AllocateChannels(channels)), false) {}

AudioOutput::~AudioOutput()
{
    // Halt first: a playing channel still reads its chunk's memory.
    Mix_HaltChannel(-1);
    for (const auto& clip : clips_) {
        if (clip->chunk) Mix_FreeChunk(clip->chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

void AudioOutput::addClip(const Pcm& pcm)
{
    auto clip = std::make_unique<Clip>();
    std::vector<std::int16_t> mono = pcm.toInt16();
    clip->frames.reserve(mono.size() * kDeviceChannels);
    for (std::int16_t s : mono) clip->frames.insert(clip->frames.end(), kDeviceChannels, s);
    if (!clip->frames.empty()) {
        clip->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->frames.data()),
                                        static_cast<Uint32>(clip->frames.size() * sizeof(std::int16_t)));
    }
    clips_.push_back(std::move(clip));
}

int AudioOutput::start(std::size_t clip, bool loop)
{
    assert(clip < clips_.size());
    auto free = std::find(busy_.begin(), busy_.end(), false);
    if (free == busy_.end() || !clips_[clip]->chunk) return -1;
    int channel = static_cast<int>(free - busy_.begin());
    if (Mix_PlayChannel(channel, clips_[clip]->chunk, loop ? -1 : 0) < 0) return -1;
    *free = true;
    return channel;
}

void AudioOutput::stop(int channel)
{
    Mix_HaltChannel(channel);
    busy_[static_cast<std::size_t>(channel)] = false;
}

void AudioOutput::pause(int channel)
{
    Mix_Pause(channel);
}

void AudioOutput::resume(int channel)
{
    Mix_Resume(channel);
}

void AudioOutput::setGain(int channel, float gain, float pan)
{
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    pan = std::clamp(pan, -1.0f, 1.0f);
    auto side = [](float away) { return static_cast<Uint8>(std::lround(255.0f * (1.0f - std::max(away, 0.0f)))); };
    Mix_SetPanning(channel, side(pan), side(-pan));
}

std::string AudioOutput::describe() const
{
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::string(driver ? driver : "unknown driver") + " at " + std::to_string(Pcm::kSampleRate) + " Hz, " +
           std::to_string(busy_.size()) + " channels";
}

} // namespace platform
