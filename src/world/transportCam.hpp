#pragma once
// A constant drift of its object to the right: every physics step while
// autoGo, 0.01 x moveSpeed x the step's game seconds along world x (0.03 units
// per game second with the default speed).

#include "platform/Engine.hpp"

class transportCam : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr float speedUnit = 0.01f;  // units per game second for each unit of moveSpeed

    VESKELIN_FIELDS(transportCam)
    VESKELIN_FIELD(bool, autoGo, true)
    VESKELIN_FIELD(float, moveSpeed, 3)

    void fixedUpdate() override;
};
