#include "platform/app/CommandLine.hpp"

#include "platform/core/AppInfo.hpp"

#include <CLI/CLI.hpp>

#include <iostream>
#include <regex>

namespace platform {

namespace {
// The largest window side we ask SDL for; beyond it textures fail on most drivers.
constexpr int maxWindowSide = 16384;

// "WxH" with both sides in 1..maxWindowSide; none otherwise.
std::optional<WindowSize> parseWindowSize(const std::string& text)
{
    static const std::regex form(R"(([0-9]{1,5})x([0-9]{1,5}))");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return std::nullopt;
    WindowSize size{std::stoi(m[1]), std::stoi(m[2])};
    if (size.width < 1 || size.height < 1 || size.width > maxWindowSide || size.height > maxWindowSide) return std::nullopt;
    return size;
}
} // namespace

std::variant<AppOptions, int> parseCommandLine(int argc, char** argv)
{
    AppOptions options;
    CLI::App cli{"Veskelin: tap to reverse gravity, land on the floor and the ceiling, clear twelve stages.", "veskelin"};
    cli.set_version_flag("--version", "veskelin " + applicationVersion());

    std::string dataDir, scene, script, dump, record, replay, size, scale;
    std::uint64_t seed = 0;
    double seconds = 0;
    cli.add_option("--data-dir", dataDir, "Folder of saved progress, settings and logs (default $XDG_DATA_HOME/veskelin)");
    cli.add_option("--lang", options.lang, "Language of the texts instead of the desktop's")->check(CLI::IsMember({"en", "ko", "ja"}));
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the random generator");
    cli.add_option("--scene", scene, "Scene to run, by name or file (default: the loading scene in a window, the main scene headless)");
    cli.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen (F11 or Alt+Enter toggles)");
    auto* headless = cli.add_flag("--headless", options.headless, "Run without a window or sound, as fast as possible");
    cli.add_option("--size", size, "Window size in points, WxH (default 1280x720)")
        ->excludes(headless)
        ->check(CLI::Validator([](std::string& v) { return parseWindowSize(v) ? std::string() : "WxH with each side 1 to " + std::to_string(maxWindowSide); }, "WxH"));
    cli.add_option("--scale", scale, "How the picture fills the window: crisp (whole multiples) or fit (default)")
        ->excludes(headless)
        ->check(CLI::IsMember({"crisp", "fit"}));
    cli.add_option("--script", script, "Script of timed commands (headless, or in the window)")->check(CLI::ExistingFile);
    auto* secondsOption = cli.add_option("--seconds", seconds, "Headless: seconds of simulated time to run")
                              ->needs(headless)
                              ->check(CLI::PositiveNumber);
    cli.add_option("--dump", dump, "Headless: write the state as JSON at the end")->needs(headless);
    auto* recordOption = cli.add_option("--record", record, "Write the inputs of this windowed session to FILE")->excludes(headless);
    cli.add_option("--replay", replay, "Play back inputs written with --record")->check(CLI::ExistingFile)->excludes(recordOption);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    options.dataDir = dataDir;
    if (!size.empty()) options.windowSize = parseWindowSize(size);
    if (!scale.empty()) options.scaleMode = scaleModeNamed(scale);
    options.scene = scene;
    options.script = script;
    options.dump = dump;
    options.record = record;
    options.replay = replay;
    if (seedOption->count()) options.seed = seed;
    if (secondsOption->count()) options.seconds = seconds;
    return options;
}

} // namespace platform
