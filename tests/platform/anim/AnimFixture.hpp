/*
 * Gives animation tests a ready object and a way to observe it. The animator sends sprites to
 * FrameHolder through the SpriteHolder interface and calls its operations by name for clip events,
 * and the holder keeps a record of both. Tests turn JSON into a set with makeSet, hand it to the
 * animator, run frames and read the holder.
 */
#pragma once
// A world with named blank sprites, a component that shows sprites and
// records animation events, and an animator on one object.

#include "platform/anim/AnimationSetLoader.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/render/Drawable.hpp"
#include "support/TestWorld.hpp"

#include <string>
#include <vector>

namespace testing_support {

class FrameHolder : public platform::Behaviour, public platform::SpriteHolder {
public:
    static const platform::ClassInfo& info()
    {
        // Clip events find these operations by the strings given here, so a JSON "operation" must
        // match one of them exactly.
        static const platform::ClassInfo info = platform::ClassBuilder<FrameHolder>("FrameHolder")
                                                    .operation("step", &FrameHolder::step)
                                                    .operation("add", &FrameHolder::add)
                                                    .build();
        return info;
    }
    const platform::ClassInfo& classInfo() const override { return info(); }

    void setSprite(const platform::Asset<platform::SpriteAsset>& sprite) override
    {
        sprite_ = sprite;
        // Repeats are recorded too, so the length of shown counts calls and not distinct sprites.
        shown.push_back(sprite.name);
    }
    const platform::Asset<platform::SpriteAsset>& sprite() const override { return sprite_; }

    void step() { ++steps; }
    void add(int amount) { added += amount; }

    std::vector<std::string> shown; // every sprite set, in order
    int steps = 0;
    int added = 0;

private:
    platform::Asset<platform::SpriteAsset> sprite_;
};

class AnimFixture : public WorldTest {
protected:
    // Members are initialised in declaration order: object must come before the two components
    // added to it.
    platform::SceneObject& object = world.createObject("hero");
    FrameHolder& holder = object.add<FrameHolder>();
    platform::Animator& animator = object.add<platform::Animator>();

    AnimFixture()
    {
        for (const char* name : {"a0", "a1", "a2", "a3", "b0", "b1", "c0"}) {
            auto sprite = std::make_shared<platform::SpriteAsset>();
            sprite->name = name;
            world.resources().add<platform::SpriteAsset>(name, sprite);
        }
    }

    platform::Asset<platform::AnimationSet> makeSet(const std::string& json, const std::string& name = "set.json")
    {
        // Parsing looks up the frames by name in the world's resources, so the sprites from the
        // constructor must already be registered.
        auto set = std::make_shared<platform::AnimationSet>(platform::parseAnimationSet(json, name, world.resources()));
        return {set->name, set};
    }

    std::string shownNow() const { return holder.sprite().name; }
};

} // namespace testing_support
