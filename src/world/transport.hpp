#pragma once
// Moves its object in a straight line toward the end marker "endOscr" at
// maxSpeed units per second of game time (a negative speed moves it straight
// away). Chunks (tag "hurdleSet") start at the shared chunk speed
// eventCon.hdsSpd when it is not 0; other objects keep their own maxSpeed.
//
// Hooks:
//   onCreate  crePosition = "setNormPos"; chunks take eventCon.hdsSpd
//   onStart   targetPosition = "endOscr"'s world position at that moment
//   update    one step of maxSpeed x the frame's game delta, never past the target

#include "platform/Engine.hpp"

class transport : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr const char* chunkTag = "hurdleSet";

    float x = -0.1f;
    float y = 0;
    float z = 0;
    float speed = 0;
    platform::Vec3 crePosition{};
    platform::Vec3 targetPosition{};
    float maxSpeed = 0.12f;  // units per second of game time
    float tsSpd = 0;

    void onCreate() override;
    void onStart() override;
    void update() override;
};
