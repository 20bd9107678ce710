/*
 * Converts scale modes to and from their setting names, matched case-sensitively, so that a name
 * given out reads back as the same mode.
 */
#include "platform/render/ScaleMode.hpp"

namespace platform {

std::optional<ScaleMode> scaleModeNamed(std::string_view name)
{
    if (name == "crisp") return ScaleMode::Crisp;
    if (name == "fit") return ScaleMode::Fit;
    return std::nullopt;
}

const char* scaleModeName(ScaleMode mode) { return mode == ScaleMode::Crisp ? "crisp" : "fit"; }

} // namespace platform
