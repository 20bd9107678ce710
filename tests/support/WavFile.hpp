/*
 * Turns a recording on disk into a few numbers a test can compare. readWav checks the header
 * against the real file size and copies the samples out; measure feeds the resulting Wav to
 * libebur128, then runs its own sliding mean over it. A file that fails the header check ends in
 * an exception, so no half-read Wav reaches measure.
 */
#pragma once
// Reading the program's sound recordings (16-bit PCM WAV) and measuring them as a loudness meter
// would (EBU R128 through libebur128).

#include <ebur128.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

struct Wav {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<std::int16_t> samples; // interleaved

    // A default Wav has no channels; the check avoids dividing by zero.
    std::size_t frames() const { return channels ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

inline Wav readWav(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto u16 = [&](std::size_t at) { return static_cast<unsigned>(b[at] | (b[at + 1] << 8)); };
    const auto u32 = [&](std::size_t at) { return u16(at) | (u16(at + 2) << 16); };
    // The size test comes first because the later ones read up to byte 43. With "data" required at
    // byte 36, a file with an extra chunk before it is refused. A 1044-byte file must state 1036
    // at byte 4 and 1000 at byte 40.
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVEfmt ", 8) != 0 ||
        std::memcmp(b.data() + 36, "data", 4) != 0 || u32(4) != b.size() - 8 || u32(40) != b.size() - 44) {
        throw std::runtime_error(file.string() + " is not a complete WAV file");
    }
    Wav wav;
    wav.channels = static_cast<int>(u16(22));
    wav.rate = static_cast<int>(u32(24));
    wav.bits = static_cast<int>(u16(34));
    wav.samples.resize((b.size() - 44) / 2);
    std::memcpy(wav.samples.data(), b.data() + 44, wav.samples.size() * 2);
    return wav;
}

struct Loudness {
    double integratedLufs = 0;
    double truePeakDbtp = 0;
    double worstDcPerSecond = 0; // the largest |mean| of any one-second window, of full scale
};

inline Loudness measure(const Wav& wav)
{
    ebur128_state* meter = ebur128_init(static_cast<unsigned>(wav.channels), static_cast<unsigned long>(wav.rate),
                                        EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    // The meter wants frames, not samples: 96000 stereo samples are 48000 frames.
    ebur128_add_frames_short(meter, wav.samples.data(), wav.frames());
    Loudness out;
    ebur128_loudness_global(meter, &out.integratedLufs);
    double peak = 0;
    for (unsigned c = 0; c < static_cast<unsigned>(wav.channels); ++c) {
        double p = 0;
        ebur128_true_peak(meter, c, &p);
        peak = std::max(peak, p);
    }
    // A peak of 0.5 gives about -6.02; pure silence gives minus infinity.
    out.truePeakDbtp = 20 * std::log10(peak);
    ebur128_destroy(&meter);

    // Sliding one-second means, a tenth of a second apart, of each channel.
    const std::size_t window = static_cast<std::size_t>(wav.rate), hop = window / 10;
    for (int c = 0; c < wav.channels; ++c) {
        // Recordings shorter than one second have no full window and leave the figure at 0.
        for (std::size_t from = 0; from + window <= wav.frames(); from += hop) {
            double sum = 0;
            for (std::size_t i = from; i < from + window; ++i) sum += wav.samples[i * static_cast<std::size_t>(wav.channels) + static_cast<std::size_t>(c)];
            out.worstDcPerSecond = std::max(out.worstDcPerSecond, std::fabs(sum / static_cast<double>(window) / 32768.0));
        }
    }
    return out;
}

} // namespace testing_support
