#pragma once
// A small bug battle: the game state, "mainCamera", the health bar and its
// outline, and the player tagged "Player" with its health. Contacts are
// delivered by hand so that tests choose their game time exactly.

#include "bugmode/bugPlayerHealth.hpp"
#include "core/eventCon.hpp"
#include "platform/physics3d/Contact3D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "support/TestWorld.hpp"

#include <string>

namespace bugmode_test {

class BugModeTest : public testing_support::WorldTest {
protected:
    static constexpr platform::Vec3 cameraAt{-9, -1, -20};
    static constexpr float barWidth = 10;  // the bar's x scale when created

    platform::SceneObject& stateObject = world.createObject("eventCon");
    platform::SceneObject& camera = world.createObject("mainCamera");
    platform::SceneObject& bar = world.createObject("HealthBar");
    platform::SceneObject& outline = world.createObject("HealthOutline");
    platform::SceneObject& player = world.createObject("player");

    BugModeTest()
    {
        platform::log().setEcho(false);
        stateObject.add<eventCon>();
        camera.setPosition(cameraAt);
        bar.setLocalScale({barWidth, 1, 1});
        bar.add<platform::SpriteRenderer>();
        outline.add<platform::SpriteRenderer>();
        player.setTag("Player");
        player.setActive(false);
        auto& h = player.add<bugPlayerHealth>();
        h.HBox2.name = "box20";
        h.HBox3.name = "box30";
        h.HBox5.name = "box53";
    }

    // Wakes the player (its creation hook reads the scene) and runs its first frame.
    bugPlayerHealth& livePlayer()
    {
        player.setActive(true);
        frames();
        return health();
    }
    bugPlayerHealth& health() { return *player.get<bugPlayerHealth>(); }
    eventCon& state() { return *eventCon::instance(); }

    platform::SceneObject& other(const std::string& name, const std::string& tag, platform::Vec3 at = {})
    {
        platform::SceneObject& o = world.createObject(name);
        o.setTag(tag);
        o.setPosition(at);
        return o;
    }
    // A 3D contact beginning between `receiver`'s behaviours and `with`.
    static void touch(platform::Behaviour& receiver, platform::SceneObject& with)
    {
        platform::Contact3D contact;
        contact.object = &with;
        receiver.onContactBegin3D(contact);
    }
    // Runs frames of 0.02 s real time until `seconds` of real time have passed.
    void seconds(double s) { frames(static_cast<int>(s / 0.02 + 0.5)); }
    // A template named `name` (copies are "name(Clone)").
    platform::Ref<platform::SceneObject> effect(const std::string& name) { return world.createTemplate(name).ref(); }
    int copiesOf(const std::string& name)
    {
        int n = 0;
        for (platform::SceneObject* o : world.allObjects()) n += o->name() == name + "(Clone)" && !o->destroying();
        return n;
    }
};

} // namespace bugmode_test
