/*
 * Reports the mapping file named by the environment and loads the one in the data folder, logging
 * how many mappings were added or why reading failed.
 */
#include "platform/input/PadMappings.hpp"

#include "platform/core/Log.hpp"

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace platform {
namespace {

void loadFile(const std::filesystem::path& file)
{
    // With an error code, exists() does not throw on a failed lookup; it returns false, so such a
    // path is skipped like a missing file.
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
    // SDL reads the file the environment names by itself when its gamepad support starts.
    if (const char* named = std::getenv("SDL_GAMECONTROLLERCONFIG_FILE"); named && *named) {
        std::error_code ec;
        logLine(std::string("input: gamepad mappings from SDL_GAMECONTROLLERCONFIG_FILE ") + named +
                (std::filesystem::exists(named, ec) ? "" : " (no such file)"));
    }
    loadFile(dataDir / "gamecontrollerdb.txt");
}

} // namespace platform
