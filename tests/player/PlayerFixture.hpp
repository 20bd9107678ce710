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
#include "world/Score.hpp"
#include "support/CharacterSets.hpp"
#include "support/TestWorld.hpp"

#include <string>

namespace player_test {

// Layout of the main scene: rows of 0.32 x 0.3 tiles whose boxes sit 0.01 low,
// floor top at y -1.36 and ceiling bottom at 1.34, nine rows apart; the
// character stands at x -0.32 with a scale of magnitude 1.5.
constexpr float kFloorTop = -1.36f;
constexpr float kCeilingBottom = 1.34f;
constexpr float kStandX = -0.32f;
constexpr float kScale = 1.5f;
constexpr float kHalfHeight = 0.13f * kScale;  // of the solid box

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
        for (int x = -6; x <= 6; ++x) {
            tile(0.32f * static_cast<float>(x), kFloorTop - 0.15f);
            tile(0.32f * static_cast<float>(x), kCeilingBottom + 0.15f);
        }
    }
    ~PlayerTest() override
    {
        world.removeSubsystem(ui);
        world.removeSubsystem(inputSystem);
        world.removeSubsystem(physics);
    }

    void tile(float x, float y)
    {
        auto& t = world.createObject("tile");
        t.setTag("hurdle");
        t.setPosition({x, y, 0});
        t.add<platform::BoxCollider2D>().size = {0.32f, 0.3f};
    }

    // Character sets "c0".. plus "outdoor" and "point", all showing one blank sprite.
    std::vector<platform::Asset<platform::AnimationSet>> animationSets(int characters)
    {
        return testing_support::characterSets(world, characters);
    }

    // playerCube standing on the floor (or on the ceiling, head-down), with
    // its solid box, the two head-side triggers and the child objects.
    MoveByPad& makePlayer(bool onCeiling = false, int characters = 3)
    {
        auto& p = world.createObject("playerCube");
        p.setActive(false);
        p.setTag("Player");
        p.setPosition({kStandX, onCeiling ? kCeilingBottom - kHalfHeight - 0.01f : kFloorTop + kHalfHeight + 0.01f, 0});
        p.setLocalScale({kScale, onCeiling ? -kScale : kScale, kScale});
        auto& body = p.add<platform::Body2D>();
        body.gravityScale = onCeiling ? -0.15f : 0.15f;
        body.freezeRotation = true;
        p.add<platform::BoxCollider2D>().size = {0.24f, 0.26f};
        for (float side : {-0.07f, 0.07f}) {
            auto& trigger = p.add<platform::BoxCollider2D>();
            trigger.isTrigger = true;
            trigger.size = {0.1f, 0.26f};
            trigger.offset = {side, 0.03f};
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
