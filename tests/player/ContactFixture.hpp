#pragma once
// The player course of PlayerFixture plus what the contact half of the
// controller reaches: the heart row, a main camera, enemies, and stand-ins for
// the behaviours of other parts of the game, found by class name as the game
// finds them. Each stand-in writes what it was asked into calls().

#include "platform/audio/AudioSource.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/UiImage.hpp"
#include "player/PlayerFixture.hpp"
#include "player/hearts.hpp"

#include <string>
#include <vector>

namespace player_test {

inline std::vector<std::string>& calls()
{
    static std::vector<std::string> lines;
    return lines;
}

// Result screen of the run flow.
class restart : public platform::Behaviour {
public:
    static const platform::ClassInfo& info()
    {
        static const platform::ClassInfo info =
            platform::ClassBuilder<restart>("restart").operation("rrest", &restart::rrest).build();
        return info;
    }
    const platform::ClassInfo& classInfo() const override { return info(); }
    void rrest() { calls().push_back("rrest"); }
};

// The heart grant of the secondary ad network.
class netNad_vesk : public platform::Behaviour {
public:
    static const platform::ClassInfo& info()
    {
        static const platform::ClassInfo info =
            platform::ClassBuilder<netNad_vesk>("netNad_vesk").operation("extHeart", &netNad_vesk::extHeart).build();
        return info;
    }
    const platform::ClassInfo& classInfo() const override { return info(); }
    void extHeart()
    {
        eventCon::instance()->heartN += 1;
        calls().push_back("extHeart");
    }
};

class bestGsrv_vesk : public platform::Behaviour {
public:
    static const platform::ClassInfo& info()
    {
        static const platform::ClassInfo info =
            platform::ClassBuilder<bestGsrv_vesk>("bestGsrv_vesk").operation("achiever", &bestGsrv_vesk::achiever).build();
        return info;
    }
    const platform::ClassInfo& classInfo() const override { return info(); }
    void achiever(std::string name) { calls().push_back("achiever " + name); }
};

class ContactTest : public PlayerTest {
protected:
    platform::SceneObject& row = world.createObject("hearts", &canvas);
    platform::SceneObject& heartTemplate = world.createTemplate("heart");
    platform::SceneObject& camera = world.createObject("Main Camera");
    int enemies = 0;

    ContactTest()
    {
        calls().clear();
        heartTemplate.add<platform::UiImage>();
        row.add<hearts>().heart = heartTemplate.ref();
        camera.setTag("MainCamera");
        camera.add<platform::Camera>();
        camera.add<platform::AudioSource>().playOnAwake = false;
        world.createObject("rstWall").add<restart>();
        world.createObject("netAd").add<netNad_vesk>();
        world.createObject("starter").add<bestGsrv_vesk>();
    }

    eventCon& state() { return *eventCon::instance(); }
    int shownHearts() { return static_cast<int>(row.getAllInChildren<platform::UiImage>().size()); }
    int countOf(const std::string& call) { return static_cast<int>(std::count(calls().begin(), calls().end(), call)); }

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
