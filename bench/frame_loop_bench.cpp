// The cost of the frame loop: objects with a per-frame update and a running
// timed sequence each.

#include "platform/Engine.hpp"

#include <benchmark/benchmark.h>

namespace {

// An update that counts, and a sequence that wakes every `waitTenths` tenths
// of a game second.
template <int waitTenths>
class Ticker : public platform::Behaviour {
public:
    static const platform::ClassInfo& info()
    {
        static const platform::ClassInfo info = platform::ClassBuilder<Ticker>("Ticker").field("ticks", &Ticker::ticks).build();
        return info;
    }
    const platform::ClassInfo& classInfo() const override { return info(); }

    void onStart() override { startSequence(pulse()); }
    void update() override { ticks += 1; }

    platform::Sequence pulse()
    {
        for (;;) {
            co_await platform::waitGame(waitTenths / 10.0);
            ++pulses;
        }
    }

    int ticks = 0;
    int pulses = 0;
};

// Frames of a world of `count` objects, each with one behaviour B.
template <class B>
void runFrames(benchmark::State& state)
{
    platform::World world;
    world.makeCurrent();
    world.beginSceneBuild("bench");
    world.finishSceneBuild();
    world.time().setTimeScale(20);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) world.createObject("ticker").add<B>();
    world.frame(0.02);
    for (auto _ : state) world.frame(0.02);
    state.counters["ns_per_object_frame"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void FrameLoop(benchmark::State& state) { runFrames<Ticker<1>>(state); }
BENCHMARK(FrameLoop)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Objects whose sequences wait an hour: the sequence pass passes over every
// one of them without resuming any.
void FrameLoopWaiting(benchmark::State& state) { runFrames<Ticker<36000>>(state); }
BENCHMARK(FrameLoopWaiting)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
