// The bug battle's waves: each spawner places its round on its own timeline,
// and the wave goes up once every spawner's round is placed and gone.

#include "bugmode/bugWaveSpawner.hpp"
#include "core/eventCon.hpp"
#include "support/TestWorld.hpp"

using namespace platform;

namespace {

class WaveSpawnerTest : public testing_support::WorldTest {
protected:
    SceneObject& stateObject = world.createObject("eventCon");
    SceneObject& bugTemplate = world.createTemplate("bug");
    SceneObject& bossTemplate = world.createTemplate("boss");

    WaveSpawnerTest()
    {
        log().setEcho(false);
        stateObject.add<eventCon>();
    }

    // A spawner of `count` bugs every 0.1 s and, when asked, a boss after 0.05 s.
    bugWaveSpawner& spawner(const std::string& name, int count, bool withBoss)
    {
        auto& s = world.createObject(name).add<bugWaveSpawner>();
        s.bugs = {bugTemplate.ref()};
        s.count = count;
        s.interval = 0.1f;
        if (withBoss) s.boss = bossTemplate.ref();
        s.bossDelay = 0.05f;
        return s;
    }
    std::vector<SceneObject*> placed(const std::string& name)
    {
        std::vector<SceneObject*> out;
        for (SceneObject* o : world.allObjects()) {
            if (o->name() == name + "(Clone)" && !o->destroying()) out.push_back(o);
        }
        return out;
    }
    void clear(const std::string& name)
    {
        for (SceneObject* o : placed(name)) world.destroy(*o);
        frames(2);
    }
    int wave() { return eventCon::instance()->wavei; }
};

TEST_F(WaveSpawnerTest, ARoundIsPlacedOnItsTimelineAndTheWaveWaitsForItToGo)
{
    spawner("spawner", 3, true);
    frames(4);  // 0.08 s: the boss only
    EXPECT_EQ(placed("boss").size(), 1u);
    EXPECT_EQ(placed("bug").size(), 0u);
    frames(20);  // 0.48 s: all three bugs
    EXPECT_EQ(placed("bug").size(), 3u);
    frames(50);
    EXPECT_EQ(wave(), 0) << "nothing was killed yet";
    clear("bug");
    EXPECT_EQ(wave(), 0) << "the boss is still there";
    clear("boss");
    EXPECT_EQ(wave(), 1);
    frames(20);  // the next round comes
    EXPECT_EQ(placed("boss").size(), 1u);
    EXPECT_EQ(placed("bug").size(), 3u);
    clear("bug");
    clear("boss");
    EXPECT_EQ(wave(), 2);
}

TEST_F(WaveSpawnerTest, KillsBeforeTheRoundIsPlacedDoNotEndTheWave)
{
    spawner("spawner", 2, true);
    frames(4);
    clear("boss");  // the bugs are still to come
    EXPECT_EQ(wave(), 0);
    frames(20);
    clear("bug");
    EXPECT_EQ(wave(), 1);
}

TEST_F(WaveSpawnerTest, TheWaveGoesUpOnceWhenEverySpawnerIsClear)
{
    spawner("bugs", 2, false);
    auto& late = spawner("mid", 0, true);
    late.bossDelay = 0.6f;
    frames(15);
    clear("bug");
    EXPECT_EQ(wave(), 0) << "the late boss has not even come";
    frames(30);
    ASSERT_EQ(placed("boss").size(), 1u);
    clear("boss");
    EXPECT_EQ(wave(), 1) << "two spawners clear, one wave";
    frames(60);
    EXPECT_EQ(wave(), 1);
    EXPECT_EQ(placed("bug").size(), 2u);
    EXPECT_EQ(placed("boss").size(), 1u);
}

} // namespace
