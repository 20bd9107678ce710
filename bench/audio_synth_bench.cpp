// Synthesising every sound effect and tune the game ships, as the start-up does.

#include "platform/audio/MusicSequencer.hpp"
#include "platform/audio/SoundSynth.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::filesystem::path> filesIn(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VESKELIN_SOURCE_ASSETS) + "/" + folder)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void SynthesiseEveryClipAndTune(benchmark::State& state)
{
    std::vector<platform::SoundSynth> sounds;
    for (const auto& file : filesIn("sounds")) sounds.push_back(platform::SoundSynth::load(file.string()));
    std::vector<platform::MusicSequencer> tunes;
    for (const auto& file : filesIn("music")) tunes.push_back(platform::MusicSequencer::load(file.string()));
    double audioSeconds = 0;
    for (auto _ : state) {
        audioSeconds = 0;
        for (const auto& synth : sounds) {
            for (const std::string& name : synth.names()) {
                platform::Pcm pcm = synth.render(name);
                audioSeconds += pcm.seconds();
                benchmark::DoNotOptimize(pcm.samples.data());
            }
        }
        for (const auto& tune : tunes) {
            platform::Pcm pcm = tune.render();
            audioSeconds += pcm.seconds();
            benchmark::DoNotOptimize(pcm.samples.data());
        }
    }
    state.counters["audioSeconds"] = audioSeconds;
}
BENCHMARK(SynthesiseEveryClipAndTune)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
