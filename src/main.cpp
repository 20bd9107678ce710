// The `veskelin` program: the game's classes on the engine's app.

#include "game/GameClasses.hpp"
#include "platform/app/App.hpp"
#include "platform/app/CommandLine.hpp"

namespace {
constexpr const char* loadingScene = "loading";
}

int main(int argc, char** argv)
{
    auto parsed = platform::parseCommandLine(argc, argv);
    if (auto* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    platform::AppOptions options = std::get<platform::AppOptions>(std::move(parsed));
    // A player's window opens on the loading scene, whose bar fills while the
    // main scene loads; headless runs (tests, tools) load the main scene at
    // once, so that their frames and scripts line up with its first frame.
    if (options.scene.empty() && !options.headless) options.scene = loadingScene;
    options.registerGameClasses = registerGameClasses;
    options.stateClass = "eventCon";
    options.iconSprite = "appIcon";
    platform::App app(std::move(options));
    return app.run();
}
