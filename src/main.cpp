// The `veskelin` program: the game's classes on the engine's app.

#include "game/GameClasses.hpp"
#include "platform/app/App.hpp"
#include "platform/app/CommandLine.hpp"

int main(int argc, char** argv)
{
    auto parsed = platform::parseCommandLine(argc, argv);
    if (auto* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    platform::AppOptions options = std::get<platform::AppOptions>(std::move(parsed));
    options.registerGameClasses = registerGameClasses;
    options.stateClass = "eventCon";
    platform::App app(std::move(options));
    return app.run();
}
