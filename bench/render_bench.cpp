// Paint plus present per frame of three busy pictures (the title, stage 12
// mid-run, the bug battle's game-over screen) in a window of the offscreen
// video driver at 1280x720, 1920x1080 and 3840x2160 (fit, and 1920x1080 crisp
// as well): the window's renderer drawing at the window's resolution ("gpu")
// against the software frame
// uploaded and stretched each frame ("software"), the way windows were drawn
// before. Each picture is reached by a headless run of its scenario script;
// then its frame is drawn again and again, each frame waited on to the end of
// its drawing. Prints p50/p99/max per frame and the software/gpu ratios.
//
// Run from anywhere with SDL_VIDEODRIVER=offscreen (set when unset).

#include "game/GameClasses.hpp"
#include "platform/app/App.hpp"
#include "platform/render/RenderSystem.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Picture {
    const char* name;
    const char* scenario; // tests/scenarios/<name>.txt, its pictures and dumps left out; or
    const char* script;   // the script itself
    const char* scene;    // empty: the main scene
    std::uint64_t seed;
    double at;            // seconds of the scenario at which the picture stands
};

const Picture pictures[] = {
    // A first launch opens on the story panel: put away, the title shows.
    {"title", nullptr, "0.04 active Canvas/story_full false\n", "", 5, 1.0},
    {"stage12", "stage_look", nullptr, "", 5, 20.5},
    {"bug_game_over", "bug_battle", nullptr, "killBugEvent", 3, 40.0},
};

struct Size {
    int width, height;
    platform::ScaleMode mode; // of the gpu path; the software frame is always stretched
    std::string name() const
    {
        return std::to_string(width) + "x" + std::to_string(height) + " " + platform::scaleModeName(mode);
    }
};
// 1920x1080 crisp too: at 1.5x, fit's smoothing step is most of the cost.
const Size sizes[] = {{1280, 720, platform::ScaleMode::Fit},
                      {1920, 1080, platform::ScaleMode::Fit},
                      {1920, 1080, platform::ScaleMode::Crisp},
                      {3840, 2160, platform::ScaleMode::Fit}};

constexpr int framesTimed = 40;
constexpr int framesWarm = 3;

struct Figures {
    double p50 = 0, p99 = 0, max = 0;
};
std::map<std::string, Figures> results;
std::string driverInUse;

fs::path scratch()
{
    static const fs::path dir = fs::temp_directory_path() / ("veskelin-render-bench-" + std::to_string(::getpid()));
    return dir;
}

// The scenario's commands without its pictures and dumps.
fs::path quietScript(const Picture& picture)
{
    fs::path file = scratch() / (std::string(picture.name) + ".txt");
    if (picture.script) {
        std::ofstream(file) << picture.script;
        return file;
    }
    std::ifstream in(fs::path(VESKELIN_SOURCE_ASSETS) / "../tests/scenarios" / (std::string(picture.scenario) + ".txt"));
    if (!in) throw std::runtime_error(std::string("no scenario ") + picture.scenario);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        if (line.find(" screenshot ") != std::string::npos || line.find(" dump ") != std::string::npos) continue;
        out << line << '\n';
    }
    std::ofstream(file) << out.str();
    return file;
}

// One program at a time, standing at its picture.
std::unique_ptr<platform::App> app;
const Picture* standing = nullptr;

platform::App& standAt(const Picture& picture)
{
    if (standing == &picture) return *app;
    app.reset();
    fs::create_directories(scratch());
    platform::AppOptions options;
    options.headless = true;
    options.dataDir = scratch() / picture.name;
    fs::remove_all(options.dataDir);
    options.seed = picture.seed;
    options.scene = picture.scene;
    options.script = quietScript(picture);
    options.registerGameClasses = registerGameClasses;
    options.stateClass = "eventCon";
    app = std::make_unique<platform::App>(std::move(options));
    app->start();
    app->playTo(picture.at);
    standing = &picture;
    return *app;
}

Figures percentiles(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))]; };
    return {at(0.5), at(0.99), ms.back()};
}

void PaintAndPresent(benchmark::State& state, const Picture& picture, Size size, bool software)
{
    platform::RenderSystem& render = standAt(picture).renderSystem();
    render.close();
    render.open({.headless = false, .vsync = false, .width = size.width, .height = size.height,
                 .scaleMode = size.mode, .softwareFrame = software});
    if (!software) driverInUse = render.renderer().driverName();
    for (int i = 0; i < framesWarm; ++i) {
        render.render();
        render.renderer().finishDrawing();
    }
    std::vector<double> ms;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        render.render();
        render.renderer().finishDrawing();
        std::chrono::duration<double> spent = std::chrono::steady_clock::now() - begin;
        state.SetIterationTime(spent.count());
        ms.push_back(spent.count() * 1000);
    }
    Figures f = percentiles(ms);
    state.counters["p50_ms"] = f.p50;
    state.counters["p99_ms"] = f.p99;
    state.counters["max_ms"] = f.max;
    // Draw calls that the last frame's quads went out in.
    state.counters["quad_calls"] = render.renderer().quadSubmissions();
    results[std::string(picture.name) + " " + size.name() + (software ? " software" : " gpu")] = f;
}

void printRatios()
{
    std::printf("\nrender driver of the window: %s (no GPU here: OpenGL runs on Mesa's CPU rasteriser)\n",
                driverInUse.c_str());
    std::printf("%-34s %27s %27s %20s\n", "picture", "gpu p50/p99/max ms", "software p50/p99/max ms",
                "software/gpu p50 p99");
    for (const Picture& picture : pictures) {
        for (Size size : sizes) {
            std::string key = std::string(picture.name) + " " + size.name();
            const Figures& g = results[key + " gpu"];
            const Figures& s = results[key + " software"];
            std::printf("%-34s %9.2f/%7.2f/%7.2f %9.2f/%7.2f/%7.2f %10.2f %9.2f\n", key.c_str(), g.p50, g.p99, g.max,
                        s.p50, s.p99, s.max, s.p50 / g.p50, s.p99 / g.p99);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (const Picture& picture : pictures) {
        for (Size size : sizes) {
            for (bool software : {false, true}) {
                std::string name = std::string("PaintAndPresent/") + picture.name + "/" + std::to_string(size.width) + "x" +
                                   std::to_string(size.height) + "/" + platform::scaleModeName(size.mode) +
                                   (software ? "/software" : "/gpu");
                benchmark::RegisterBenchmark(name.c_str(), PaintAndPresent, std::cref(picture), size, software)
                    ->UseManualTime()
                    ->Iterations(framesTimed)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app.reset();
    printRatios();
    std::error_code ignored;
    fs::remove_all(scratch(), ignored);
}
