#include "platform/content/SceneLoader.hpp"

#include "platform/content/SceneBuild.hpp"
#include "platform/content/SceneDocument.hpp"

namespace platform {

SceneLoader::SceneLoader(const ClassRegistry& classes, std::filesystem::path contentRoot)
    : classes_(classes), contentRoot_(std::move(contentRoot))
{
}

void SceneLoader::loadSceneFile(World& world, const std::filesystem::path& file) const
{
    const SceneDocument document = SceneDocument::read(file, contentRoot_);
    {
        // The staging pass finds every mistake; its world, objects and
        // templates vanish here. No object in it is ever activated, so game
        // hooks never see it.
        World staging;
        SceneBuild(staging, world, classes_, document).run();
    }
    // The same steps again, now into the real world: they succeeded once on the
    // same data, so they cannot fail half-way.
    SceneBuild(world, world, classes_, document).run();
    world.sceneSettings() = document.settings;
    world.finishSceneBuild();
}

void SceneLoader::loadScene(World& world, std::string_view nameOrFile) const
{
    loadSceneFile(world, sceneFile(nameOrFile));
}

std::filesystem::path SceneLoader::sceneFile(std::string_view nameOrFile) const
{
    if (nameOrFile.empty()) nameOrFile = mainScene;
    const bool isFile = nameOrFile.find('/') != std::string_view::npos || nameOrFile.ends_with(".json");
    if (isFile) return std::filesystem::path(nameOrFile);
    return contentRoot_ / "scenes" / (std::string(nameOrFile) + ".json");
}

World::SceneBuilder SceneLoader::builder() const
{
    return [this](World& world, const std::string& scene) { loadScene(world, scene); };
}

} // namespace platform
