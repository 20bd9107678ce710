#pragma once
// Our stand-in for the bug battle's wave content, so that the mode can be
// played: from its first frame it places `count` copies of the `bugs`
// templates (taken in turn, each keeping its own rotation) at its own
// position, one every `interval` game seconds, and one copy of `boss` at
// bossAt after `bossDelay` game seconds. It never advances eventCon.wavei.

#include "platform/Engine.hpp"

#include <vector>

class bugWaveSpawner : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(bugWaveSpawner)
    VESKELIN_FIELD(std::vector<platform::Ref<platform::SceneObject>>, bugs)
    VESKELIN_FIELD(float, interval, 2)  // game seconds
    VESKELIN_FIELD(int, count, 6)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, boss)
    VESKELIN_FIELD(platform::Vec3, bossAt)  // world position of the boss
    VESKELIN_FIELD(float, bossDelay, 1)     // game seconds

    platform::Sequence spawnBugs();
    platform::Sequence spawnBoss();

    void onStart() override;
};
