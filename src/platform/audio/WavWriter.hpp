#pragma once
// Writes 16-bit stereo PCM at 44100 Hz as a WAV file, as it comes. The header's sizes are
// written when the file is finished (by finish() or the destructor), so a file is complete once
// its writer is gone. The bytes depend only on the samples written.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform {

class WavWriter {
public:
    // Creates the file; throws std::runtime_error naming it when it cannot be created.
    explicit WavWriter(const std::filesystem::path& file);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // `frames` interleaved stereo frames. A write that fails is logged once; the rest are dropped.
    void write(const std::int16_t* stereo, std::size_t frames);
    void finish();

private:
    void header(std::uint32_t dataBytes);
    bool check();

    std::filesystem::path file_;
    std::ofstream out_;
    std::uint64_t dataBytes_ = 0;
    bool failed_ = false;
    bool finished_ = false;
};

} // namespace platform
