#pragma once
// Extra gamepad mappings in SDL's gamecontrollerdb format, for pads SDL does
// not know: the file named by the environment variable
// SDL_GAMECONTROLLERCONFIG_FILE (which SDL reads itself as its gamepad support
// starts; logged here), then "gamecontrollerdb.txt" in the data folder, whose
// mappings win. A missing data-folder file is skipped quietly; an unreadable
// one is logged. Call after SDL's game-controller subsystem has started and
// before pads are opened.

#include <filesystem>

namespace platform {

void loadPadMappings(const std::filesystem::path& dataDir);

} // namespace platform
