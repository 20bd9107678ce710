/*
 * A test derives from this fixture to get a world that already holds the loaded panel scene, then
 * reaches objects in it by path, hidden ones included.
 */
#pragma once
// The UI template placed in a small scene (tests/data/ui/ui_panels.json) with
// the game's classes, sprites, sounds and animations, as the game loads it.

#include "support/TestWorld.hpp"

#include "game/GameClasses.hpp"
#include "platform/anim/AnimationSetLoader.hpp"
#include "platform/audio/AudioLoader.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/content/SceneLoader.hpp"
#include "platform/render/SpriteLoader.hpp"
#include "platform/scene/ClassRegistry.hpp"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace testing_support {

inline const std::filesystem::path assets = VESKELIN_SOURCE_ASSETS;

class UiTemplate : public WorldTest {
protected:
    platform::AudioSystem audio{world, {.headless = true}};
    platform::ClassRegistry classes;
    // Members are built in declaration order, so classes has to stay declared above the loader
    // that is constructed with it.
    platform::SceneLoader loader{classes, assets};

    UiTemplate()
    {
        platform::registerEngineClasses(classes);
        registerGameClasses(classes);
        platform::loadSprites(world, assets / "sprites");
        platform::loadAudio(world, assets);
        platform::loadAnimationSets(world, assets / "animations");
        loader.loadSceneFile(world, std::filesystem::path(VESKELIN_TEST_DATA) / "ui/ui_panels.json");
    }

    // A missing object throws instead of returning null, so callers can use the result unchecked
    // and the failure names the path.
    platform::SceneObject& at(const std::string& path)
    {
        platform::SceneObject* found = world.findPath(path);
        if (!found) throw std::runtime_error("no object at " + path);
        return *found;
    }
};

} // namespace testing_support
