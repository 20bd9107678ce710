#pragma once
// Our stand-in for the bug battle's wave content, so that the mode can be
// played. Each wave it places `count` copies of the `bugs` templates (taken in
// turn, each keeping its own rotation) at its own position, one every
// `interval` game seconds, and one copy of `boss` at bossAt after `bossDelay`
// game seconds. A wave is over once every spawner of the battle has placed its
// round and nothing it placed is left (killed, run away or gone): then
// eventCon.wavei goes up by one and every spawner places its next round, so
// the bosses grow their hit points with the waves.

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

    // Round after round, one per wave.
    platform::Sequence waves();

    // Whether this spawner's round is placed and all of it is gone.
    bool cleared() const;

    void onStart() override;

private:
    platform::Sequence placeRound();
    void place(const platform::SceneObject& original, platform::Vec3 at);

    std::vector<platform::Ref<platform::SceneObject>> placed_;
    bool placing_ = false;
};
