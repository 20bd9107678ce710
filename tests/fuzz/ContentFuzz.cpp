// libFuzzer target: the content loader with the engine's classes. Whatever
// the scene file holds, a load builds the scene or throws a ContentError.

#include "platform/content/SceneLoader.hpp"
#include "platform/core/ContentError.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/ClassRegistry.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/Store.hpp"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// State shared by all inputs of one process. The process id in the path keeps parallel runs apart.
// The world is declared last and so destroyed first, while the loader and the class registry
// behind its scene builder still exist.
struct Fixture {
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("veskelin-content-fuzz-" + std::to_string(getpid()));
    platform::ClassRegistry classes;
    std::unique_ptr<platform::SceneLoader> loader;
    platform::World world;

    Fixture()
    {
        // Opening an output stream does not create directories, so this one must exist before the
        // first input is written.
        std::filesystem::create_directories(root / "scenes");
        platform::log().setEcho(false);
        platform::registerEngineClasses(classes);
        loader = std::make_unique<platform::SceneLoader>(classes, root);
        world.makeCurrent();
        world.setStore(std::make_unique<platform::Store>(root / "settings.json"));
        world.setSceneBuilder(loader->builder());
    }
    ~Fixture() { std::filesystem::remove_all(root); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built on the first input and then kept, so the classes are registered once and each load
    // replaces the scene of the input before.
    static Fixture fixture;
    const std::filesystem::path file = fixture.root / "scenes" / "fuzz.json";
    // The temporary stream closes at the end of this statement, so the loader reads a complete
    // file; trunc drops the tail of a longer earlier input.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        fixture.loader->loadSceneFile(fixture.world, file);
    } catch (const platform::ContentError&) {
    }
    fixture.world.frame(0.02);  // the replaced scene's objects go
    platform::log().clear();
    return 0;
}
