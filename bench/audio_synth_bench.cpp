// Synthesising every sound effect the game ships and preparing every tune (its distinct notes),
// as the worker does; and mixing a device buffer of each tune, as the audio callback does.

#include "platform/audio/MusicSequencer.hpp"
#include "platform/audio/SoundSynth.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times the two halves of the audio work separately. Both benchmarks take their JSON files from
// filesIn and load them before the timed loop, so the cost of loading is not counted. The first
// renders every named sound and prepares every tune in each iteration; the second prepares the
// tunes beforehand and times only Tune::render into one reused buffer of two floats per frame.
std::vector<std::filesystem::path> filesIn(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VESKELIN_SOURCE_ASSETS) + "/" + folder)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // directory_iterator promises no order; sorting keeps the work in the same order from run to
    // run.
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
        // Started afresh in each iteration, so the counter set after the loop gives the audio of
        // one pass, not a total that grows with the iteration count.
        audioSeconds = 0;
        for (const auto& synth : sounds) {
            for (const std::string& name : synth.names()) {
                platform::Pcm pcm = synth.render(name);
                audioSeconds += pcm.seconds();
                benchmark::DoNotOptimize(pcm.samples.data());
            }
        }
        for (const auto& tune : tunes) {
            auto prepared = tune.prepare();
            audioSeconds += static_cast<double>(prepared->frames()) / platform::Pcm::kSampleRate;
            benchmark::DoNotOptimize(prepared.get());
        }
    }
    state.counters["audioSeconds"] = audioSeconds;
}
BENCHMARK(SynthesiseEveryClipAndTune)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One device buffer (1024 frames) of every tune in turn, each from a place further on.
void MixABufferOfATune(benchmark::State& state)
{
    std::vector<std::shared_ptr<const platform::Tune>> tunes;
    for (const auto& file : filesIn("music")) tunes.push_back(platform::MusicSequencer::load(file.string()).prepare());
    constexpr std::size_t kBuffer = 1024;
    std::vector<float> out(2 * kBuffer);
    std::size_t at = 0, next = 0;
    for (auto _ : state) {
        const platform::Tune& tune = *tunes[next++ % tunes.size()];
        // Moves on 7168 frames before each render; the remainder keeps at + 1024 inside the tune,
        // which must therefore be longer than 1024 frames. With 10000 frames, 7168 is followed by
        // 14336 % 8976 = 5360.
        at = (at + 7 * kBuffer) % (tune.frames() - kBuffer);
        tune.render(at, kBuffer, out.data());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(MixABufferOfATune)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
