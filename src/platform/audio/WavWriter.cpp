/*
 * Streams samples to disk behind a placeholder header and patches that header at the end. The
 * constructor writes it with a data size of 0, write() appends and counts bytes, and finish()
 * seeks back to write the same 44 bytes with the real count. A failure seen by check() ends the
 * output for good.
 */
#include "platform/audio/WavWriter.hpp"

#include "platform/audio/Pcm.hpp"
#include "platform/core/Log.hpp"

#include <limits>
#include <stdexcept>

namespace platform {

namespace {

constexpr std::uint16_t kChannels = 2;
constexpr std::uint16_t kBytesPerSample = 2;

void put16(std::ofstream& out, std::uint16_t v)
{
    // Shifting fixes the order as low byte first, whatever the machine's own order: 0x1234 goes
    // out as 34 12.
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

WavWriter::WavWriter(const std::filesystem::path& file) : file_(file), out_(file, std::ios::binary | std::ios::trunc)
{
    if (!out_) throw std::runtime_error("cannot create the sound recording " + file.string());
    header(0);
    check();
}

WavWriter::~WavWriter() { finish(); }

void WavWriter::header(std::uint32_t dataBytes)
{
    out_.write("RIFF", 4);
    // This size leaves out the first 8 bytes of the file, so 36 is the rest of the header: one
    // frame of 4 bytes gives 40 in a 48-byte file.
    put32(out_, 36 + dataBytes);
    out_.write("WAVEfmt ", 8);
    put32(out_, 16);
    put16(out_, 1); // integer PCM
    put16(out_, kChannels);
    put32(out_, Pcm::kSampleRate);
    put32(out_, Pcm::kSampleRate * kChannels * kBytesPerSample);
    put16(out_, kChannels * kBytesPerSample);
    put16(out_, 8 * kBytesPerSample);
    out_.write("data", 4);
    put32(out_, dataBytes);
}

bool WavWriter::check()
{
    if (out_ || failed_) return !failed_;
    failed_ = true;
    logLine("audio: writing the sound recording " + file_.string() + " failed; it stops here");
    return false;
}

void WavWriter::write(const std::int16_t* stereo, std::size_t frames)
{
    if (failed_ || finished_) return;
    // A WAV's sizes are 32-bit: a recording stops at about 6.7 hours.
    if (dataBytes_ + frames * kChannels * kBytesPerSample > std::numeric_limits<std::uint32_t>::max() - 36) return;
    for (std::size_t i = 0; i < frames * kChannels; ++i) put16(out_, static_cast<std::uint16_t>(stereo[i]));
    dataBytes_ += frames * kChannels * kBytesPerSample;
    check();
}

void WavWriter::finish()
{
    if (finished_) return;
    // Set before the work, so the destructor's call after an explicit finish() does nothing.
    finished_ = true;
    if (failed_) return;
    out_.seekp(0);
    header(static_cast<std::uint32_t>(dataBytes_));
    out_.flush();
    check();
    out_.close();
}

} // namespace platform
