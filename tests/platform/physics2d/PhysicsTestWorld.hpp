/*
 * Gives the 2D physics tests a world with a Physics2D subsystem, a recorder that turns reports
 * into journal lines and a helper that builds boxed objects. A test creates objects with boxAt()
 * and runs frames; the reports sent to each object's ContactRecorder land in the shared journal,
 * which linesOf() filters by prefix. Journal lines pile up until something clears them, so a test
 * with several phases has to empty the journal between them.
 */
#pragma once
// A test world with 2D physics and a behaviour that journals its reports.

#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/physics2d/CircleCollider2D.hpp"
#include "platform/physics2d/CompositeCollider2D.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/physics2d/Physics2D.hpp"
#include "support/TestWorld.hpp"

#include <optional>

namespace testing_support {

// Journals "self:hook:other" for every 2D report; can destroy its object on a begin.
class ContactRecorder : public platform::Behaviour {
public:
    static const platform::ClassInfo& info()
    {
        static const platform::ClassInfo info = platform::ClassBuilder<ContactRecorder>("ContactRecorder").build();
        return info;
    }
    const platform::ClassInfo& classInfo() const override { return info(); }

    bool destroySelfOnBegin = false;
    std::string lastOtherTag;
    platform::Contact2D lastContact;

    void onContactBegin(const platform::Contact2D& c) override { note("contactBegin", c); }
    // Contact and trigger stays share this one count and are kept out of the journal, so exact
    // comparisons of journal lines don't depend on the number of steps.
    int stays = 0;

    void onContactStay(const platform::Contact2D&) override { ++stays; }
    void onContactEnd(const platform::Contact2D& c) override { note("contactEnd", c); }
    void onTriggerBegin(const platform::Contact2D& c) override { note("triggerBegin", c); }
    void onTriggerStay(const platform::Contact2D&) override { ++stays; }
    void onTriggerEnd(const platform::Contact2D& c) override { note("triggerEnd", c); }

private:
    void note(const char* hook, const platform::Contact2D& c)
    {
        journal().push_back(object().name() + ":" + hook + ":" + c.object->name());
        lastOtherTag = c.object->tag();
        lastContact = c;
        // Comes after the line is written, so the begin that leads to the destruction is still
        // journaled. The suffix test covers contactBegin and triggerBegin and leaves the end hooks
        // out.
        if (destroySelfOnBegin && std::string_view(hook).ends_with("Begin")) world().destroy(object());
    }
};

class PhysicsWorldTest : public WorldTest {
protected:
    platform::Physics2D physics{world};

    PhysicsWorldTest()
    {
        world.addSubsystem(physics);
        // Opens and closes a scene with nothing in it; the tests create their own objects.
        world.setSceneBuilder([](platform::World& w, const std::string& name) {
            w.beginSceneBuild(name);
            w.finishSceneBuild();
        });
    }

    // An object at (x, y) with a box collider of `size`, a recorder and, when
    // given, a body of that type.
    platform::SceneObject& boxAt(const std::string& name, float x, float y, std::optional<platform::BodyType2D> body,
                                 bool trigger = false, platform::Vec2 size = {1, 1},
                                 platform::SceneObject* parent = nullptr)
    {
        platform::SceneObject& o = world.createObject(name, parent);
        // A world position, set after parenting, so x and y mean the same with or without a
        // parent.
        o.setPosition({x, y, 0});
        if (body) o.add<platform::Body2D>().bodyType = *body;
        auto& box = o.add<platform::BoxCollider2D>();
        box.size = size;
        box.isTrigger = trigger;
        o.add<ContactRecorder>();
        return o;
    }

    // Journal lines that start with `prefix`.
    static std::vector<std::string> linesOf(const std::string& prefix)
    {
        // End the prefix with a colon to match one name exactly: "coin" would also pick up the
        // lines of "coinA".
        std::vector<std::string> out;
        for (const auto& line : journal()) {
            if (line.starts_with(prefix)) out.push_back(line);
        }
        return out;
    }
};

} // namespace testing_support
