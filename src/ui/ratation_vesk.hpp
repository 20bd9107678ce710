#pragma once
// Spins its object about z by a random step each frame (per frame, not per
// second: the spin speeds up with the frame rate, as the scene tunes it).
//
// Hooks:
//   update  rotate about z by a random angle from [z1, z2] degrees, both ends included

#include "platform/Engine.hpp"

class ratation_vesk : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(ratation_vesk)
    VESKELIN_FIELD(float, z1, 0)  // degrees per frame, lower bound
    VESKELIN_FIELD(float, z2, 1)  // degrees per frame, upper bound

    void update() override;
};
