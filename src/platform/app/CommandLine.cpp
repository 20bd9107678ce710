/*
 * Declares the options with CLI11, parses the arguments and hands back either filled AppOptions or
 * an exit code. The checks run while CLI11 parses, so a bad value surfaces as a ParseError, just
 * like an unknown option or a wrong combination. Paths, the scene, the seed and the seconds land
 * in locals first and are copied over once the whole line has parsed. The help footer looks up the
 * data folder and the assets when it is built, so it shows what this run would find.
 */
#include "platform/app/CommandLine.hpp"

#include "platform/app/AssetsLocation.hpp"
#include "platform/app/OptionChecks.hpp"
#include "platform/core/AppInfo.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

namespace platform {

namespace {
// The help footer spells this number out too; the two must agree.
constexpr int usageExit = 2;

// CLI11 takes a returned text as the failure message and an empty one as success, which is the
// convention of OptionChecks. The empty description keeps the validator out of the help text.
CLI::Validator check(std::string (*problem)(const std::string&))
{
    return CLI::Validator(problem, "");
}
const CLI::Validator seconds = check(checkSeconds);
const CLI::Validator seed = check(checkSeed);
const CLI::Validator pathGiven = check(checkPathGiven);
const CLI::Validator existingFile = check(checkExistingFile);

// The places the program uses, as --help lists them: the data folder (the one
// given with --data-dir, when given before --help), the assets, the exit codes.
std::string helpFooter(const std::string& dataDir)
{
    std::string data;
    // defaultDataDir() throws when there is no home folder; caught here, the reason becomes part
    // of the help instead of ending it.
    try {
        data = dataDir.empty() ? defaultDataDir().string() : dataDir;
    } catch (const std::exception& e) {
        data = std::string("none (") + e.what() + ")";
    }
    const AssetsSearch assets = findAssets();
    return "Data folder: " + data + "\n" +
           "  saved progress and settings, veskelin.log, the optional services.json\n" +
           "Assets: " + (assets.found ? assets.found->string() : "none: " + assets.missingMessage()) + "\n" +
           "Exit status: 0 done; 1 the game could not run (no assets, bad content, a file it\n"
           "  cannot write); 2 a usage error (a bad option or script line).";
}
} // namespace

std::variant<AppOptions, int> parseCommandLine(int argc, char** argv)
{
    AppOptions options;
    CLI::App cli{"Veskelin: tap to reverse gravity, land on the floor and the ceiling, clear twelve stages.", "veskelin"};
    cli.set_version_flag("--version", "veskelin " + applicationVersion());

    std::string dataDir, scene, script, dump, record, replay;
    std::uint64_t seedValue = 0;
    double secondsValue = 0;
    cli.add_option("--data-dir", dataDir, "Folder of saved progress, settings and logs (default $XDG_DATA_HOME/veskelin)")
        ->type_name("DIR")
        ->check(pathGiven);
    // type_name already lists the languages, so the validator's own description is blanked to keep
    // them from appearing twice in the help.
    cli.add_option("--lang", options.lang, "Language of the texts instead of the desktop's")
        ->type_name("en|ko|ja")
        ->check(CLI::IsMember({"en", "ko", "ja"}).description(""));
    auto* seedOption = cli.add_option("--seed", seedValue, "Seed of the random generator, 0 to 2^64 - 1")->type_name("N")->check(seed);
    cli.add_option("--scene", scene, "Scene to run, by name or file (default: the loading scene in a window, the main scene headless)")
        ->type_name("NAME|FILE")
        ->check(pathGiven);
    cli.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen (F11 or Alt+Enter toggles)");
    cli.add_flag("--verbose", options.verbose, "Show every log line on the terminal, not only warnings and errors");
    // The options below refer to this flag: needs() makes them a usage error without --headless,
    // excludes() makes them one with it.
    auto* headless = cli.add_flag("--headless", options.headless, "Run without a window or sound, as fast as possible");
    cli.add_option("--script", script, "Headless: script of timed commands")->type_name("FILE")->needs(headless)->check(existingFile);
    auto* secondsOption = cli.add_option("--seconds", secondsValue, "Headless: seconds of simulated time to run, above 0 and at most " +
                                                                     std::to_string(static_cast<int>(maxHeadlessSeconds)))
                              ->type_name("S")
                              ->needs(headless)
                              ->check(seconds);
    cli.add_option("--dump", dump, "Headless: write the state as JSON at the end")->type_name("FILE")->needs(headless)->check(pathGiven);
    auto* recordOption = cli.add_option("--record", record, "Write the inputs of this windowed session to FILE")
                             ->type_name("FILE")
                             ->excludes(headless)
                             ->check(pathGiven);
    cli.add_option("--replay", replay, "Play back inputs written with --record")->type_name("FILE")->check(existingFile)->excludes(recordOption);
    // Runs only when the help is built, and reads dataDir by reference, so it sees the value
    // parsed up to then.
    cli.footer([&dataDir] { return helpFooter(dataDir); });

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version end the program successfully; CLI11 prints them.
        if (e.get_exit_code() == 0) return cli.exit(e);
        std::cerr << "veskelin: " << e.what() << "\nTry 'veskelin --help' for more information.\n";
        return usageExit;
    }
    options.dataDir = dataDir;
    options.scene = scene;
    options.script = script;
    options.dump = dump;
    options.record = record;
    options.replay = replay;
    // count() tells an option that was given from one left out: --seed 0 sets the seed to 0, while
    // no --seed leaves it empty for the default to apply.
    if (seedOption->count()) options.seed = seedValue;
    if (secondsOption->count()) options.seconds = secondsValue;
    return options;
}

} // namespace platform
