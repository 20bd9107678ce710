#pragma once
// Loads the game's sounds into the world: every assets/sounds/*.json (many
// named effects per file) and every assets/music/*.json (one track per file,
// named after the file without ".json"), in name order, rendered into the
// world's AudioSystem and added to its resources as SoundClips. Effects and
// music share one name space; a name used twice throws AudioDataError, as does
// bad data (naming the file and place). A missing folder loads nothing.

#include <filesystem>

namespace platform {

class World;

// The world must have an AudioSystem.
void loadAudio(World& world, const std::filesystem::path& assetsFolder);

} // namespace platform
