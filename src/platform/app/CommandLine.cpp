#include "platform/app/CommandLine.hpp"

#include "platform/core/AppInfo.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

namespace platform {

std::variant<AppOptions, int> parseCommandLine(int argc, char** argv)
{
    AppOptions options;
    CLI::App cli{"Veskelin: tap to reverse gravity, land on the floor and the ceiling, clear twelve stages.", "veskelin"};
    cli.set_version_flag("--version", "veskelin " + applicationVersion());

    std::string dataDir, scene, script, dump, record, replay, audioOut;
    std::uint64_t seed = 0;
    double seconds = 0;
    cli.add_option("--data-dir", dataDir, "Folder of saved progress, settings and logs (default $XDG_DATA_HOME/veskelin)");
    cli.add_option("--lang", options.lang, "Language of the texts instead of the desktop's")->check(CLI::IsMember({"en", "ko", "ja"}));
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the random generator");
    cli.add_option("--scene", scene, "Scene to run, by name or file (default: the loading scene in a window, the main scene headless)");
    cli.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen (F11 or Alt+Enter toggles)");
    auto* headless = cli.add_flag("--headless", options.headless, "Run without a window or sound, as fast as possible");
    cli.add_option("--script", script, "Headless: script of timed commands")->needs(headless)->check(CLI::ExistingFile);
    auto* secondsOption = cli.add_option("--seconds", seconds, "Headless: seconds of simulated time to run")
                              ->needs(headless)
                              ->check(CLI::PositiveNumber);
    cli.add_option("--dump", dump, "Headless: write the state as JSON at the end")->needs(headless);
    auto* recordOption = cli.add_option("--record", record, "Write the inputs of this windowed session to FILE")->excludes(headless);
    cli.add_option("--audio-out", audioOut, "Record the whole sound mix into FILE.wav (44.1 kHz stereo)");
    cli.add_option("--replay", replay, "Play back inputs written with --record")->check(CLI::ExistingFile)->excludes(recordOption);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    options.dataDir = dataDir;
    options.scene = scene;
    options.script = script;
    options.dump = dump;
    options.record = record;
    options.replay = replay;
    options.audioOut = audioOut;
    if (seedOption->count()) options.seed = seed;
    if (secondsOption->count()) options.seconds = seconds;
    return options;
}

} // namespace platform
