#pragma once
// The oscillator shapes that sounds and instruments are built from, and their names in data.

#include <array>
#include <optional>
#include <string_view>

namespace platform {

enum class Waveform { Square, Triangle, Sine, Saw, Noise };

struct WaveformName {
    Waveform wave;
    std::string_view name;
};

inline constexpr std::array<WaveformName, 5> kWaveformNames{{
    {Waveform::Square, "square"},
    {Waveform::Triangle, "triangle"},
    {Waveform::Sine, "sine"},
    {Waveform::Saw, "saw"},
    {Waveform::Noise, "noise"},
}};

inline std::optional<Waveform> waveformFromName(std::string_view name)
{
    for (const WaveformName& entry : kWaveformNames) {
        if (entry.name == name) return entry.wave;
    }
    return std::nullopt;
}

} // namespace platform
