#include "platform/input/PadMappings.hpp"

#include "platform/core/Log.hpp"

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace platform {
namespace {

void loadFile(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    int added = SDL_GameControllerAddMappingsFromFile(file.string().c_str());
    if (added < 0) {
        logLine("input: cannot read gamepad mappings from " + file.string() + ": " + SDL_GetError());
        return;
    }
    logLine("input: " + std::to_string(added) + " gamepad mappings from " + file.string());
}

} // namespace

void loadPadMappings(const std::filesystem::path& dataDir)
{
    loadFile(dataDir / "gamecontrollerdb.txt");
    if (const char* named = std::getenv("SDL_GAMECONTROLLERCONFIG_FILE"); named && *named) loadFile(named);
}

} // namespace platform
