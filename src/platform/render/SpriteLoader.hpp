#pragma once
// Loads every sprite file (*.json, in name order) of a folder into the world's
// resources as SpriteAsset, by sprite name.

#include <filesystem>

namespace platform {

class World;

// Throws ContentError for a bad file (see PixelArt.hpp), a missing folder, or a
// sprite name that two files both define (naming both files).
void loadSprites(World& world, const std::filesystem::path& folder);

} // namespace platform
