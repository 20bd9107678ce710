#pragma once
// A small course built in code for the player controller: physics, input and
// UI systems, floor and ceiling rows of "hurdle" tiles, a game state, the
// Score on "score" and a playerCube set up as the main scene sets it up.

#include "core/eventCon.hpp"
#include "platform/anim/AnimationSetLoader.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/physics2d/Physics2D.hpp"
#include "platform/services/LocalAnalytics.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/UiSystem.hpp"
#include "player/MoveByPad.hpp"
#include "support/TestWorld.hpp"
#include "world/Score.hpp"

#include <string>

namespace player_test {

// Layout of the main scene: floor top at y -1.56, ceiling bottom at 3.28.
constexpr float kFloorTop = -1.56f;
constexpr float kCeilingBottom = 3.28f;
constexpr float kStandX = -0.32f;

class PlayerTest : public testing_support::WorldTest {
protected:
    platform::Physics2D physics{world};
    platform::InputSystem inputSystem{world};
    platform::UiSystem ui{world, inputSystem};
    platform::LocalAnalytics analytics{{}};
    platform::SceneObject& canvas = world.createObject("Canvas");
    ::Score* score = nullptr;

    PlayerTest()
    {
        world.services().analytics = &analytics;
        world.addSubsystem(physics);
        world.addSubsystem(inputSystem);
        world.addSubsystem(ui);
        physics.setGravity({0, -1});
        world.time().setTimeScale(20);
        platform::log().setEcho(false);
        platform::log().clear();
        canvas.add<platform::Canvas>();
        world.createObject("clr", &canvas).setActive(false);
        score = &world.createObject("score").add<::Score>();
        world.createObject("gameState").add<eventCon>();
        for (int x = -3; x <= 3; ++x) {
            tile(x, kFloorTop - 0.5f);
            tile(x, kCeilingBottom + 0.5f);
        }
    }
    ~PlayerTest() override
    {
        world.removeSubsystem(ui);
        world.removeSubsystem(inputSystem);
        world.removeSubsystem(physics);
    }

    void tile(int x, float y)
    {
        auto& t = world.createObject("tile");
        t.setTag("hurdle");
        t.setPosition({static_cast<float>(x), y, 0});
        t.add<platform::BoxCollider2D>();
    }

    // Character sets "c0".. plus "outdoor" and "point", all showing one blank sprite.
    std::vector<platform::Asset<platform::AnimationSet>> animationSets(int characters)
    {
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

    // playerCube standing on the floor (or on the ceiling, head-down), with
    // its solid box, the two head-side triggers and the child objects.
    MoveByPad& makePlayer(bool onCeiling = false, int characters = 3)
    {
        auto& p = world.createObject("playerCube");
        p.setActive(false);
        p.setTag("Player");
        p.setPosition({kStandX, onCeiling ? kCeilingBottom - 0.51f : kFloorTop + 0.51f, 0});
        p.setLocalScale({1, onCeiling ? -1.0f : 1.0f, 1});
        auto& body = p.add<platform::Body2D>();
        body.gravityScale = onCeiling ? -0.25f : 0.25f;
        body.freezeRotation = true;
        p.add<platform::BoxCollider2D>().size = {0.75f, 1.0f};
        for (float side : {-0.2f, 0.2f}) {
            auto& trigger = p.add<platform::BoxCollider2D>();
            trigger.isTrigger = true;
            trigger.size = {0.3f, 1.0f};
            trigger.offset = {side, 0.06f};
            trigger.setEnabled(false);
        }
        p.add<platform::Animator>();
        auto& controller = p.add<MoveByPad>();
        controller.minis = animationSets(characters);
        auto& items = world.createObject("itms", &p);
        for (const char* n : {"0", "1", "2"}) world.createObject(n, &items).setActive(false);
        world.createObject("fcheck", &p);
        p.setActive(true);
        return controller;
    }

    void tap() { inputSystem.input().scriptTap({900, 360}); }

    // Frames until the controller stands again; -1 when it does not within `limit`.
    int framesToLand(MoveByPad& player, int limit = 60)
    {
        for (int n = 1; n <= limit; ++n) {
            frames();
            if (player.push) return n;
        }
        return -1;
    }
};

} // namespace player_test
