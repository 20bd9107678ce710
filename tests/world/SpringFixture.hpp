#pragma once
// The player course of PlayerFixture with a spring-flight mover on the
// player, a headless audio system with the boing sound on "Canvas", and spring
// units built in code as the chunks carry them:
//   root (rotated) / holder / sensor (trigger + spring or spring_vesk)
//   root / spring2 / TileObject, and the pressed look (a disabled mesh
//   renderer) under the sensor for spring, under the holder for spring_vesk.

#include "platform/audio/AudioSource.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "player/PlayerFixture.hpp"
#include "world/fcheck.hpp"
#include "world/sprTrans.hpp"
#include "world/spring.hpp"
#include "world/spring_vesk.hpp"

#include <memory>
#include <string>
#include <type_traits>

namespace world_test {

// One frame of game time at the base time scale of 20.
constexpr float kFrameGameSeconds = 0.02f * 20;

template <class Spring>
struct SpringUnitParts {
    platform::SceneObject& root;
    platform::SceneObject& sensor;
    platform::SceneObject& released;  // "spring2"
    platform::SceneObject& tile;      // "spring2/TileObject"
    platform::MeshRenderer& pressed;
    Spring& behaviour;
};

class SpringTest : public player_test::PlayerTest {
protected:
    platform::AudioSystem audio{world, {.headless = true}};
    platform::AudioSource& canvasSource = canvas.add<platform::AudioSource>();
    platform::Asset<platform::SoundClip> boing;
    int units = 0;

    SpringTest()
    {
        canvasSource.playOnAwake = false;
        auto clip = std::make_shared<platform::SoundClip>();
        clip->name = "boing";
        clip->seconds = 1;
        clip->clip = audio.engine().addClipOfLength("boing", 1);
        boing = {"boing", clip};
    }

    int voices() { return static_cast<int>(audio.engine().voiceCount()); }

    // The player of PlayerFixture with its spring flight and front sensor.
    MoveByPad& flyingPlayer(bool onCeiling = false)
    {
        MoveByPad& player = makePlayer(onCeiling);
        player.object().findChild("fcheck")->add<fcheck>();
        player.object().add<sprTrans>();
        frames(2);
        return player;
    }
    static sprTrans& flightOf(MoveByPad& player) { return *player.object().get<sprTrans>(); }
    static platform::Body2D& bodyOf(MoveByPad& player) { return *player.object().get<platform::Body2D>(); }

    template <class Spring>
    SpringUnitParts<Spring> springUnit(platform::Vec3 at, float degrees, bool active = true)
    {
        auto& root = world.createObject("springUnit" + std::to_string(++units));
        root.setActive(false);
        root.setPosition(at);
        root.setLocalEulerAngles({0, 0, degrees});
        auto& holder = world.createObject("holder", &root);
        auto& sensor = world.createObject("sensor", &holder);
        sensor.setLayer(8);
        auto& box = sensor.add<platform::BoxCollider2D>();
        box.isTrigger = true;
        box.size = {0.3f, 0.1f};
        auto& spring = sensor.add<Spring>();
        spring.boing = boing;
        constexpr bool launcher = std::is_same_v<Spring, spring_vesk>;
        auto& look = world.createObject("pressed", launcher ? &holder : &sensor);
        auto& pressed = look.add<platform::MeshRenderer>();
        pressed.setEnabled(false);
        auto& released = world.createObject("spring2", &root);
        auto& tile = world.createObject("TileObject", &released);
        root.setActive(active);
        return {root, sensor, released, tile, pressed, spring};
    }

    // A free body far from the course, without gravity, to read impulses from.
    platform::SceneObject& ball(const std::string& tag = "Untagged", platform::Vec3 at = {5, 0, 0})
    {
        auto& b = world.createObject("ball" + std::to_string(++units));
        b.setTag(tag);
        b.setPosition(at);
        b.add<platform::Body2D>().gravityScale = 0;
        b.add<platform::BoxCollider2D>().size = {0.1f, 0.1f};
        return b;
    }

    // A report about the first collider of `other`, as the physics would hand it over.
    static platform::Contact2D touchBy(platform::SceneObject& other)
    {
        platform::Contact2D c;
        c.object = &other;
        c.collider = other.get<platform::Collider2D>();
        c.body = other.getInParent<platform::Body2D>();
        return c;
    }

    // The 0.2 s of game time of a bounce end in the next frame at time scale 20.
    void waitOutBounce() { frames(2); }
};

} // namespace world_test
