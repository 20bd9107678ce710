#pragma once
// Small course scenes built in code: a game state, an end marker with a
// trigger and the spawner, chunk templates, a player stand-in "playerCube"
// and texts that record every value they show.

#include "core/eventCon.hpp"
#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/physics2d/Physics2D.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/TextHolder.hpp"
#include "support/GameTexts.hpp"
#include "support/TestWorld.hpp"
#include "world/Score.hpp"
#include "world/delNcre.hpp"
#include "world/fcheck.hpp"
#include "world/transport.hpp"

#include <string>
#include <vector>

namespace world_test {

// A text element that remembers every text it was given.
class ShownText : public platform::Behaviour, public platform::TextHolder {
public:
    static const platform::ClassInfo& info()
    {
        static const platform::ClassInfo info = platform::ClassBuilder<ShownText>("ShownText").build();
        return info;
    }
    const platform::ClassInfo& classInfo() const override { return info(); }
    void setText(std::string text) override
    {
        shown.push_back(text);
        text_ = std::move(text);
    }
    const std::string& text() const override { return text_; }
    std::vector<std::string> shown;

private:
    std::string text_;
};

// A report about `other`, as the physics would hand it over.
inline platform::Contact2D reportOf(platform::SceneObject& other)
{
    platform::Contact2D c;
    c.object = &other;
    return c;
}

class CourseTest : public testing_support::WorldTest {
protected:
    platform::Physics2D physics{world};
    testing_support::GameTexts texts{world};
    eventCon* state = nullptr;

    CourseTest()
    {
        platform::log().setEcho(false);
        platform::log().clear();
        world.addSubsystem(physics);
        auto& holder = world.createObject("gameState");
        holder.setActive(false);
        state = &holder.add<eventCon>();
        state->stage = {"a", "b", "c", "d"};
        holder.setActive(true);
    }
    ~CourseTest() override { platform::log().setEcho(true); }

    // A chunk template (tag "hurdleSet", a mover) named `name`.
    platform::SceneObject& chunkTemplate(const std::string& name, float maxSpeed = 0.12f)
    {
        auto& t = world.createTemplate(name);
        t.setTag("hurdleSet");
        t.add<transport>().maxSpeed = maxSpeed;
        return t;
    }

    platform::SceneObject& endMarker(platform::Vec3 at = {-3, 0, 0})
    {
        auto& marker = world.createObject("endOscr");
        marker.setPosition(at);
        auto& box = marker.add<platform::BoxCollider2D>();
        box.isTrigger = true;
        box.size = {0.2f, 6};
        marker.add<delNcre>();
        return marker;
    }

    platform::SceneObject& textObject(const std::string& name)
    {
        auto& o = world.createObject(name);
        o.add<ShownText>();
        return o;
    }

    // The player stand-in: a dynamic body, a disabled mover and scale 1.5.
    platform::SceneObject& player(platform::Vec3 at = {0, 0, 0})
    {
        auto& p = world.createObject("playerCube");
        p.setTag("Player");
        p.setPosition(at);
        p.setLocalScale({1.5f, 1.5f, 1.5f});
        p.add<platform::Body2D>().freezeRotation = true;
        p.add<platform::BoxCollider2D>().size = {0.2f, 0.2f};
        p.add<transport>().setEnabled(false);
        return p;
    }

    // A front sensor child of the player.
    fcheck& sensor(platform::SceneObject& p)
    {
        auto& s = world.createObject("fcheck", &p);
        auto& box = s.add<platform::BoxCollider2D>();
        box.isTrigger = true;
        box.size = {0.2f, 0.1f};
        auto& f = s.add<fcheck>();
        f.followCha = true;
        return f;
    }

    platform::SceneObject& hurdle(const std::string& name, platform::Vec3 at, platform::SceneObject* parent = nullptr)
    {
        auto& h = world.createObject(name, parent);
        h.setTag("hurdle");
        h.setPosition(at);
        return h;
    }


    std::string world_text_of(const std::string& name) const
    {
        auto* o = world.find(name);
        auto* t = o ? o->get<ShownText>() : nullptr;
        return t ? t->text() : std::string("<none>");
    }

    static bool logged(const std::string& part)
    {
        for (const auto& line : platform::log().lines()) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

} // namespace world_test
