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

    std::vector<platform::Ref<platform::SceneObject>> bugs;
    float interval = 2;  // game seconds
    int count = 6;
    platform::Ref<platform::SceneObject> boss;
    platform::Vec3 bossAt{};  // world position of the boss
    float bossDelay = 1;      // game seconds

    platform::Sequence spawnBugs();
    platform::Sequence spawnBoss();

    void onStart() override;
};
