#pragma once
// A sprite as a named resource: the pixel art, its size in world units and its
// texture once the render system has uploaded it.

#include "platform/render/PixelArt.hpp"
#include "platform/render/TextureId.hpp"

#include <optional>
#include <string>

namespace platform {

struct SpriteAsset {
    static constexpr const char* assetKind = "sprite";

    std::string name;
    Sprite sprite;
    // Set by the render system on first use; a headless run that never draws never uploads.
    mutable std::optional<TextureId> texture;
};

} // namespace platform
