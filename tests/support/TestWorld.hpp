#pragma once
// A world for engine tests, with a probe behaviour that journals its hooks.

#include "platform/Engine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

// Every hook a Probe sees, as "name:hook".
inline std::vector<std::string>& journal()
{
    static std::vector<std::string> lines;
    return lines;
}

class Probe : public platform::Behaviour {
public:
    static const platform::ClassInfo& info()
    {
        static const platform::ClassInfo info = platform::ClassBuilder<Probe>("Probe")
                                                    .field("count", &Probe::count)
                                                    .field("target", &Probe::target)
                                                    .operation("bump", &Probe::bump)
                                                    .operation("add", &Probe::add)
                                                    .build();
        return info;
    }
    const platform::ClassInfo& classInfo() const override { return info(); }

    int count = 0;
    platform::Ref<platform::SceneObject> target;
    bool journalUpdates = false;

    void bump() { ++count; }
    void add(int amount) { count += amount; }

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onStart() override { note("start"); }
    void update() override
    {
        ++updates;
        if (journalUpdates) note("update");
    }
    void onDestroy() override { note("destroy"); }

    int updates = 0;

private:
    void note(const char* hook) { journal().push_back(object().name() + ":" + hook); }
};

class WorldTest : public ::testing::Test {
protected:
    platform::World world;

    // Built in the constructor so that derived fixtures can make objects in
    // their member initialisers.
    WorldTest()
    {
        journal().clear();
        world.makeCurrent();
        world.beginSceneBuild("test");
        world.finishSceneBuild();
    }

    // Runs frames of 0.02 s real time.
    void frames(int count = 1)
    {
        for (int i = 0; i < count; ++i) world.frame(0.02);
    }
};

} // namespace testing_support
