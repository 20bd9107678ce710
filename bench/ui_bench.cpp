// The UI's own cost per frame: a world with only the input and UI systems and
// one canvas of menu-like panels (a panel, a row of buttons with an image and
// a label each, and a badge on every button), laid out twice a frame.
// Argument 0: no focus scope open (a run in play); 1: one panel is an open
// menu, whose buttons the focus looks through every frame. The counter gives
// the cost per laid-out element.

#include "platform/Engine.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/FocusScope.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiImage.hpp"
#include "platform/ui/UiSystem.hpp"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

constexpr int panelCount = 8;
constexpr int buttonsPerPanel = 6;
constexpr int warmUpFrames = 10;

SceneObject& element(World& world, const char* name, SceneObject& parent, Vec2 at, Vec2 size)
{
    SceneObject& o = world.createObject(name, &parent);
    auto& rt = o.add<RectTransform>();
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return o;
}

void BM_UiFrame(benchmark::State& state)
{
    World world;
    world.makeCurrent();
    InputSystem input(world);
    UiSystem ui(world, input);
    world.addSubsystem(input);
    world.addSubsystem(ui);
    world.beginSceneBuild("bench");
    world.finishSceneBuild();

    SceneObject& canvas = world.createObject("Canvas");
    canvas.add<Canvas>();
    int elements = 1;
    for (int p = 0; p < panelCount; ++p) {
        SceneObject& panel = element(world, "panel", canvas, {0, 0}, {1000, 600});
        panel.add<UiImage>();
        if (p == 0 && state.range(0) == 1) panel.add<FocusScope>();
        ++elements;
        for (int b = 0; b < buttonsPerPanel; ++b) {
            SceneObject& button = element(world, "button", panel, {static_cast<float>(b * 150 - 400), 0}, {140, 60});
            button.add<UiImage>();
            button.add<UiButton>();
            element(world, "label", button, {0, 0}, {120, 40});
            element(world, "badge", button, {60, 25}, {20, 20}).add<UiImage>();
            elements += 3;
        }
    }
    for (int i = 0; i < warmUpFrames; ++i) world.frame(0.02);
    for (auto _ : state) world.frame(0.02);
    state.counters["per_element"] =
        benchmark::Counter(static_cast<double>(elements), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    world.removeSubsystem(ui);
    world.removeSubsystem(input);
}
BENCHMARK(BM_UiFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
