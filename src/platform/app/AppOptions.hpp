#pragma once
// What the `veskelin` program was asked to do.

#include "platform/scene/ClassRegistry.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct AppOptions {
    std::filesystem::path dataDir;       // saved progress, settings, logs
    std::filesystem::path assetsDir;     // scenes, sprites, sounds, tunes, texts; empty: found by findAssets()
    std::string lang;                    // "en", "ko", "ja"; empty: the desktop's language
    std::optional<std::uint64_t> seed;   // headless runs default to 1, windowed ones to the clock
    std::string scene;                   // a scene name or file; empty: the main scene
    bool fullscreen = false;
    bool headless = false;
    bool verbose = false;                // every log line on the terminal, not only warnings and errors
    std::filesystem::path script;
    std::optional<double> seconds;       // headless run length in simulated real seconds
    std::filesystem::path dump;
    std::filesystem::path record;
    std::filesystem::path replay;

    // The game's side: its classes, and the behaviour whose fields are the dump's "state".
    std::function<void(ClassRegistry&)> registerGameClasses;
    std::string stateClass;
    // The sprite the desktop shows for the window; none: the desktop's default.
    std::string iconSprite;
};

// $XDG_DATA_HOME/veskelin when XDG_DATA_HOME is an absolute path, else
// ~/.local/share/veskelin. Throws std::runtime_error when there is no home folder.
std::filesystem::path defaultDataDir();

} // namespace platform
