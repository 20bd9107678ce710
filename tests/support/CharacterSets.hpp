/*
 * Builds animation sets in memory from one inline JSON text, so that tests need no asset files; a
 * character's number is its index, and for 2 characters the extra sets land at 2 and 3.
 */
#pragma once
// Stand-in character animation sets for tests: "c0".."c<n-1>", then "outdoor"
// and "point", each showing one blank sprite.

#include "platform/anim/AnimationSet.hpp"
#include "platform/anim/AnimationSetLoader.hpp"
#include "platform/render/SpriteAsset.hpp"
#include "platform/scene/World.hpp"

#include <string>
#include <vector>

namespace testing_support {

inline std::vector<platform::Asset<platform::AnimationSet>> characterSets(platform::World& world, int characters)
{
    // The sprite must be registered before the JSON that names it is parsed. The check lets a
    // second call on the same world reuse it.
    if (!world.resources().find<platform::SpriteAsset>("blank")) {
        auto sprite = std::make_shared<platform::SpriteAsset>();
        sprite->name = "blank";
        world.resources().add<platform::SpriteAsset>("blank", sprite);
    }
    std::vector<platform::Asset<platform::AnimationSet>> out;
    auto add = [&](const std::string& name) {
        auto set = std::make_shared<platform::AnimationSet>(platform::parseAnimationSet(
            R"({"clips": {"idle": {"frames": ["blank"]}}, "states": {"idle": {"clip": "idle"}}, "default": "idle"})",
            name + ".json", world.resources()));
        out.push_back({name, set});
    };
    for (int i = 0; i < characters; ++i) add("c" + std::to_string(i));
    add("outdoor");
    add("point");
    return out;
}

} // namespace testing_support
