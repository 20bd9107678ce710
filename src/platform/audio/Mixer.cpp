/*
 * Stores levels in decibels and converts them to linear gain whenever a group is queried, with
 * nothing cached, so a change takes effect at the next query.
 */
#include "platform/audio/Mixer.hpp"

#include <cassert>
#include <cmath>

namespace platform {

float Mixer::gainFromDecibels(float decibels)
{
    assert(!std::isnan(decibels));
    // At the limit itself the formula would still give 0.0001, so this branch is what makes
    // silence exactly 0.
    if (decibels <= kSilentDecibels) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

std::size_t Mixer::indexOf(std::string_view name) const
{
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return i;
    }
    return kNoParameter;
}

bool Mixer::setFloat(std::string_view name, float decibels)
{
    std::size_t i = indexOf(name);
    if (i == kNoParameter) return false;
    assert(!std::isnan(decibels));
    parameters_[i].decibels = decibels;
    return true;
}

bool Mixer::getFloat(std::string_view name, float& out) const
{
    std::size_t i = indexOf(name);
    if (i == kNoParameter) return false;
    out = parameters_[i].decibels;
    return true;
}

float Mixer::gain(MixerGroup group) const
{
    float g = 1.0f;
    for (const Parameter& p : parameters_) {
        if (p.group == group) g *= gainFromDecibels(p.decibels);
    }
    // The recursion ends at Master, which has no parent: masterVol and soundVol both at -20 dB
    // give Effects 0.1 x 0.1 = 0.01.
    return group == MixerGroup::Master ? g : g * gain(MixerGroup::Master);
}

} // namespace platform
