#pragma once
// The player course of PlayerFixture plus what the contact half of the
// controller reaches: the heart row, a main camera, enemies, and the
// behaviours of other parts of the game on the objects the game names: the
// run flow on "rstWall" (its result screen "Canvas/result" shows what it was
// asked), the heart grant on "netAd", and the achievements' reporter on
// "starter", signed in to a local game-services platform.

#include "platform/audio/AudioSource.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/services/LocalGameServices.hpp"
#include "platform/ui/UiImage.hpp"
#include "player/PlayerFixture.hpp"
#include "player/hearts.hpp"
#include "run/restart.hpp"
#include "services/GameServiceIds.hpp"
#include "services/bestGsrv_vesk.hpp"
#include "services/netNad_vesk.hpp"

#include <set>
#include <string>

namespace player_test {

class ContactTest : public PlayerTest {
protected:
    platform::SceneObject& row = world.createObject("hearts", &canvas);
    platform::SceneObject& heartTemplate = world.createTemplate("heart");
    platform::SceneObject& camera = world.createObject("Main Camera");
    platform::SceneObject& resultScreen = world.createObject("result", &canvas);
    platform::LocalGameServices gameServices{world, {}};
    int enemies = 0;

    ContactTest()
    {
        world.addSubsystem(gameServices);
        world.services().gameServices = &gameServices;
        resultScreen.setActive(false);
        heartTemplate.add<platform::UiImage>();
        row.add<hearts>().heart = heartTemplate.ref();
        camera.setTag("MainCamera");
        camera.add<platform::Camera>();
        camera.add<platform::AudioSource>().playOnAwake = false;
        world.createObject("rstWall").add<::restart>();
        world.createObject("netAd").add<::netNad_vesk>();
        world.createObject("starter").add<::bestGsrv_vesk>();  // signs in, answered in a later frame
    }
    ~ContactTest() override { world.removeSubsystem(gameServices); }

    eventCon& state() { return *eventCon::instance(); }
    int shownHearts() { return static_cast<int>(row.getAllInChildren<platform::UiImage>().size()); }
    bool resultShown() const { return resultScreen.activeSelf(); }
    // The star achievements reported so far, by the keys the game reports them by.
    std::set<std::string> starAchievementsReported() const
    {
        namespace ids = tamrel::veskelin;
        const std::pair<const char*, const char*> stars[] = {
            {"3stars", ids::achievement_5stars_in_3stages},   {"5stars", ids::achievement_5stars_in_5stages},
            {"7stars", ids::achievement_5stars_in_7stages},   {"10stars", ids::achievement_5stars_in_10stages},
            {"12stars", ids::achievement_5stars_in_12stages},
        };
        std::set<std::string> keys;
        for (const auto& [key, id] : stars) {
            if (gameServices.achievements().contains(id)) keys.insert(key);
        }
        return keys;
    }

    // A player in play with heartN + 1 hearts shown.
    MoveByPad& playerWithHearts(int heartN)
    {
        state().heartN = heartN;
        MoveByPad& player = makePlayer();
        frames(2);
        return player;
    }

    void touch(MoveByPad& player, platform::SceneObject& other)
    {
        platform::Contact2D contact;
        contact.object = &other;
        player.onContactBegin(contact);
    }

    platform::SceneObject& enemy()
    {
        auto& e = world.createObject("enemy" + std::to_string(++enemies));
        e.setTag("enemy");
        return e;
    }

    // Ten blinks of two real-time waits, each ending in the third frame after it.
    void waitOutBlink() { frames(65); }
};

} // namespace player_test
