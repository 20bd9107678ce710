// The whole game headless: the main scene played by the full-loop scenario
// script (title, a lost run, a continue, a cleared stage and the last stage,
// up to its last tap), screenshots and dumps left out. The figure is
// simulated seconds per wall second, start-up included.

#include "game/GameClasses.hpp"
#include "platform/app/App.hpp"
#include "platform/core/Log.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const std::filesystem::path scenarioDir = VESKELIN_SOURCE_ASSETS "/../tests/scenarios";

// The scenario without the lines that write files; returns the time of its
// last tap, where the run stops (the ending after it runs at time scale 1).
double writeQuietScript(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::ifstream in(from);
    std::ofstream out(to);
    double lastTap = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.find(" screenshot ") != std::string::npos || line.find(" dump ") != std::string::npos) continue;
        out << line << '\n';
        if (line.ends_with(" tap")) lastTap = std::max(lastTap, std::stod(line));
    }
    return lastTap;
}

void FullScriptedLoop(benchmark::State& state)
{
    const auto dir = std::filesystem::temp_directory_path() / ("veskelin-bench-loop-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const double scriptEnd = writeQuietScript(scenarioDir / "full_loop.txt", dir / "loop.txt");
    double simulated = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir / "data");
        platform::AppOptions options;
        options.headless = true;
        options.seed = 5;
        options.script = dir / "loop.txt";
        options.seconds = scriptEnd;
        options.dataDir = dir / "data";
        options.assetsDir = VESKELIN_SOURCE_ASSETS;
        options.registerGameClasses = registerGameClasses;
        options.stateClass = "eventCon";
        platform::App app(std::move(options));
        if (app.run() != 0) state.SkipWithError("the scripted run failed");
        simulated += scriptEnd;
    }
    std::filesystem::remove_all(dir);
    state.counters["simulated_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(FullScriptedLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
