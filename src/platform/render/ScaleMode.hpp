#pragma once
// How the 1280x720 view is scaled to a window (see Letterbox.hpp).

#include <optional>
#include <string_view>

namespace platform {

enum class ScaleMode {
    // The largest whole-number scale that fits, letterboxed: every view pixel an
    // exact N x N square of screen pixels.
    Crisp,
    // Fills the window (keeping 16:9): drawn at the next whole multiple, then one
    // smooth step down, so edges blend over at most one screen pixel.
    Fit,
};

// "crisp" or "fit"; anything else: none.
std::optional<ScaleMode> scaleModeNamed(std::string_view name);
const char* scaleModeName(ScaleMode mode);

} // namespace platform
