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
    std::filesystem::path assetsDir;     // scenes, sprites, sounds, tunes, texts
    std::string lang;                    // "en", "ko", "ja"; empty: the desktop's language
    std::optional<std::uint64_t> seed;   // headless runs default to 1, windowed ones to the clock
    std::string scene;                   // a scene name or file; empty: the main scene
    bool fullscreen = false;
    bool headless = false;
    std::filesystem::path script;
    std::optional<double> seconds;       // headless run length in simulated real seconds
    std::filesystem::path dump;
    std::filesystem::path record;
    std::filesystem::path replay;
    std::filesystem::path audioOut;      // a WAV recording of the mix; empty for none

    // The game's side: its classes, and the behaviour whose fields are the dump's "state".
    std::function<void(ClassRegistry&)> registerGameClasses;
    std::string stateClass;
};

// $XDG_DATA_HOME/veskelin, or ~/.local/share/veskelin.
std::filesystem::path defaultDataDir();
// $VESKELIN_ASSETS, or the assets folder of the source tree the program was built from.
std::filesystem::path defaultAssetsDir();

} // namespace platform
