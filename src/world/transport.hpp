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

    VESKELIN_FIELDS(transport)
    VESKELIN_FIELD(float, x, -0.1f)
    VESKELIN_FIELD(float, y, 0)
    VESKELIN_FIELD(float, z, 0)
    VESKELIN_FIELD(float, speed, 0)
    VESKELIN_FIELD(platform::Vec3, crePosition)
    VESKELIN_FIELD(platform::Vec3, targetPosition)
    VESKELIN_FIELD(float, maxSpeed, 0.12f)  // units per second of game time
    VESKELIN_FIELD(float, tsSpd, 0)

    void onCreate() override;
    void onStart() override;
    void update() override;
};
