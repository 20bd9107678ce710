/*
 * Connects the mix stage to an SDL device. open() starts the device, after which SDL calls
 * callback() on its own thread; each call renders straight into SDL's buffer and, when recording,
 * appends a copy under recordedMutex_, which takeRecorded() hands over. close() ends the callbacks
 * and may be called more than once.
 */
#include "platform/audio/AudioOutput.hpp"

#include "platform/audio/MixStage.hpp"
#include "platform/audio/Pcm.hpp"

#include <SDL.h>

#include <cassert>

namespace platform {

namespace {

constexpr int kDeviceChannels = 2;
constexpr int kDeviceBufferFrames = 1024;
bool deviceOpen = false;

} // namespace

std::unique_ptr<AudioOutput> AudioOutput::open(MixStage& mix, bool record, std::string& whyNot)
{
    assert(!deviceOpen && "one AudioOutput at a time");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<AudioOutput> output(new AudioOutput(mix, record));
    SDL_AudioSpec want{};
    want.freq = Pcm::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = kDeviceChannels;
    want.samples = kDeviceBufferFrames;
    want.callback = &AudioOutput::callback;
    // SDL keeps this raw pointer, so the object must stay alive at this address until close();
    // moving the unique_ptr does not disturb it.
    want.userdata = output.get();
    // No allowed changes: SDL converts to the hardware's format, so the mix is always ours.
    output->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (output->device_ == 0) {
        whyNot = SDL_GetError();
        // device_ is still 0, so the destructor's close() returns early and SDL_InitSubSystem has
        // to be balanced here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    deviceOpen = true;
    // SDL opens devices paused; the callback runs only from here on, when the object is fully set
    // up.
    SDL_PauseAudioDevice(output->device_, 0);
    return output;
}

AudioOutput::~AudioOutput() { close(); }

void AudioOutput::close()
{
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

void AudioOutput::callback(void* self, std::uint8_t* stream, int bytes)
{
    auto& output = *static_cast<AudioOutput*>(self);
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    // A frame is two 16-bit samples, 4 bytes, so a 4096-byte buffer holds 1024 frames.
    const auto frames = static_cast<std::size_t>(bytes) / (kDeviceChannels * sizeof(std::int16_t));
    output.mix_.render(samples, frames);
    if (output.record_) {
        std::lock_guard lock(output.recordedMutex_);
        output.recorded_.insert(output.recorded_.end(), samples, samples + frames * kDeviceChannels);
    }
}

std::vector<std::int16_t> AudioOutput::takeRecorded()
{
    std::lock_guard lock(recordedMutex_);
    std::vector<std::int16_t> out;
    // Swapping keeps the lock short, so the callback is barely held up, and leaves recorded_ empty
    // for the next stretch.
    out.swap(recorded_);
    return out;
}

std::string AudioOutput::describe() const
{
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::string(driver ? driver : "unknown driver") + " at " + std::to_string(Pcm::kSampleRate) + " Hz";
}

} // namespace platform
