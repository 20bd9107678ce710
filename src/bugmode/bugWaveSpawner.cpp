#include "bugmode/bugWaveSpawner.hpp"

using namespace platform;

const ClassInfo& bugWaveSpawner::info()
{
    static const ClassInfo info = ClassBuilder<bugWaveSpawner>("bugWaveSpawner")
                                      .fields()
                                      .sequence("spawnBugs", &bugWaveSpawner::spawnBugs)
                                      .sequence("spawnBoss", &bugWaveSpawner::spawnBoss)
                                      .build();
    return info;
}

void bugWaveSpawner::onStart()
{
    startSequence(spawnBugs(), "spawnBugs");
    startSequence(spawnBoss(), "spawnBoss");
}

Sequence bugWaveSpawner::spawnBugs()
{
    for (int n = 0; n < count && !bugs.empty(); ++n) {
        co_await waitGame(interval);
        if (SceneObject* bug = bugs[static_cast<std::size_t>(n) % bugs.size()].get()) {
            world().instantiate(*bug, {object().position(), bug->rotation()});
        }
    }
}

Sequence bugWaveSpawner::spawnBoss()
{
    co_await waitGame(bossDelay);
    if (SceneObject* original = boss.get()) world().instantiate(*original, {bossAt, original->rotation()});
}
