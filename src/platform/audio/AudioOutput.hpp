#pragma once
// The sound device: SDL's audio callback pulls every buffer from the mix stage, so what the
// player hears is exactly what a recording of the mix holds. With `record` set, a copy of every
// buffer is kept for the main thread to collect. Only one may exist at a time.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class MixStage;

class AudioOutput {
public:
    // Opens the default device at 44100 Hz, 16-bit stereo (SDL converts if the hardware
    // differs) and starts it. Returns nullptr, with SDL's reason in `whyNot`, when no device
    // can be opened.
    static std::unique_ptr<AudioOutput> open(MixStage& mix, bool record, std::string& whyNot);
    // Stops the callback before anything it reads goes away.
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Stops the device for good; what it played stays to be collected.
    void close();

    // The frames played since the last call (interleaved stereo), when recording.
    std::vector<std::int16_t> takeRecorded();

    // "<driver> at <rate> Hz", for the log.
    std::string describe() const;

private:
    AudioOutput(MixStage& mix, bool record) : mix_(mix), record_(record) {}
    static void callback(void* self, std::uint8_t* stream, int bytes);

    MixStage& mix_;
    bool record_;
    std::uint32_t device_ = 0;
    std::mutex recordedMutex_;
    std::vector<std::int16_t> recorded_;
};

} // namespace platform
