#pragma once
// The mixer: three groups and the decibel parameters that drive them.
//
//   Master            <- "masterVol"
//   +-- Music         <- "musicVol" x "music" (two parameters multiplied: the player's music
//   |                    volume, and the game's own music switch or fade, kept apart so that
//   |                    neither overwrites the other)
//   +-- Effects       <- "soundVol"
//
// A group's gain is its own parameters' gains times its parent's. Parameters are in decibels:
// 0 is full, -80 or less is silent (gain exactly 0), otherwise gain = 10^(dB / 20). Values
// above 0 amplify (the master bus's limiter keeps the mix under full scale). All parameters
// start at 0 dB.

#include "platform/audio/MixerGroup.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace platform {

class Mixer {
public:
    static constexpr float kSilentDecibels = -80.0f;

    // Linear gain for a level in decibels (see above). `decibels` must not be NaN.
    static float gainFromDecibels(float decibels);

    // Sets a parameter by name; false (and no change) for an unknown name.
    bool setFloat(std::string_view name, float decibels);
    // Reads a parameter's decibels into `out`; false (and `out` untouched) for an unknown name.
    bool getFloat(std::string_view name, float& out) const;

    // The group's linear gain, its parents' included.
    float gain(MixerGroup group) const;

private:
    struct Parameter {
        std::string_view name;
        MixerGroup group;
        float decibels = 0;
    };
    static constexpr std::size_t kNoParameter = static_cast<std::size_t>(-1);
    std::size_t indexOf(std::string_view name) const;

    std::array<Parameter, 4> parameters_{{
        {"masterVol", MixerGroup::Master},
        {"soundVol", MixerGroup::Effects},
        {"musicVol", MixerGroup::Music},
        {"music", MixerGroup::Music},
    }};
};

} // namespace platform
