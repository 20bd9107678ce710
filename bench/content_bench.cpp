// Loading the main scene, and how fast a headless run simulates it.

#include "game/GameClasses.hpp"
#include "platform/Engine.hpp"
#include "platform/anim/AnimationSetLoader.hpp"
#include "platform/audio/AudioLoader.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/content/SceneLoader.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/physics2d/Physics2D.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/SpriteLoader.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/UiSystem.hpp"

#include <benchmark/benchmark.h>

namespace {

// The program's set-up, headless, without a screenshot ever asked for.
struct HeadlessGame {
    // Declared first because the members below are constructed with it; members are destroyed in
    // reverse order, so it also outlives them.
    platform::World world;
    platform::ClassRegistry classes;
    platform::InputSystem input{world};
    platform::UiSystem ui{world, input};
    platform::Localization localization{world};
    platform::Physics2D physics{world};
    platform::RenderSystem render{world};
    platform::AudioSystem audio{world, platform::AudioEngine::Options{.headless = true}};
    platform::SceneLoader loader{classes, VESKELIN_SOURCE_ASSETS};

    HeadlessGame()
    {
        platform::log().setEcho(false);
        world.makeCurrent();
        for (platform::Subsystem* s : std::initializer_list<platform::Subsystem*>{&input, &ui, &localization, &physics}) {
            world.addSubsystem(*s);
        }
        render.open({.headless = true});
        world.addSubsystem(render);
        const std::filesystem::path assets = VESKELIN_SOURCE_ASSETS;
        platform::loadSprites(world, assets / "sprites");
        platform::loadAnimationSets(world, assets / "animations");
        platform::loadAudio(world, assets);
        localization.load(assets / "texts");
        platform::registerEngineClasses(classes);
        registerGameClasses(classes);
        world.setSceneBuilder(loader.builder());
    }
    // The body runs while all members still exist, so these four are taken out of the world before
    // their own destructors run.
    ~HeadlessGame()
    {
        for (platform::Subsystem* s : std::initializer_list<platform::Subsystem*>{&input, &ui, &localization, &physics}) {
            world.removeSubsystem(*s);
        }
    }
};

// Set-up happens once, outside the timing. Each iteration loads the scene over the one before it,
// and the frame that clears the old objects is part of the measured time.
void LoadMainScene(benchmark::State& state)
{
    HeadlessGame game;
    for (auto _ : state) {
        game.loader.loadScene(game.world, platform::SceneLoader::mainScene);
        game.world.frame(0.02); // the old scene's objects go at the end of a frame
    }
}
BENCHMARK(LoadMainScene)->Unit(benchmark::kMillisecond);

// The scene is loaded once and never reset, so each timed frame carries on from the state the last
// one left.
void SimulateMainScene(benchmark::State& state)
{
    HeadlessGame game;
    game.loader.loadScene(game.world, platform::SceneLoader::mainScene);
    for (auto _ : state) game.world.frame(0.02);
    // kIsRate divides the value by the measured time: 1000 iterations stand for 20 simulated
    // seconds, which over 0.5 measured seconds gives 40. It counts the 0.02 passed to each frame,
    // whatever time scale the scene may set.
    state.counters["simulated_s_per_wall_s"] =
        benchmark::Counter(0.02 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(SimulateMainScene)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
