#pragma once
// The stomp sensor under the player's feet, a trigger child of the player.
// Landing on an enemy ("Enemy", "mBoss") stops the player and bounces it up
// by jumpForce; on the boss ("Boss") the bounce keeps the player's velocity
// and the sensor's own box becomes a trigger. Each stomp puts on the
// character's "face a" (under "njbj_toory/face").
//
// Hooks:
//   onStart         hides the child "stampfoot"
//   onTriggerBegin  the stomp

#include "platform/Engine.hpp"

class stamp : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(stamp)
    VESKELIN_FIELD(float, jumpForce, 10)  // upward impulse of a stomp

    void onStart() override;
    void onTriggerBegin(const platform::Contact2D& contact) override;

private:
    void swapFace() const;
};
