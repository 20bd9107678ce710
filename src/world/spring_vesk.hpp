#pragma once
// The launcher on a spring unit's sensor S (see SpringUnit.hpp). Only the
// player's colliders (tag "Player") set it off: boing on the "Canvas" source,
// the player stopped, any spring flight ended, its trigger boxes on
// (MoveByPad::headTrg(1)); after 0.2 s of game time with the pressed look the
// player is either thrown (useForce: jumpforce x jn in the unit's direction)
// or sent on a straight flight at spspd (sprTrans::sprgo) with gravity off,
// ended after delayzeroTlate real seconds when that is above 0.
//
// Hooks:
//   onCreate        canau = the audio source of "Canvas"
//   onStart         random appearance when randomAppear (may destroy the unit)
//   onTriggerBegin  the launch, for the player's colliders only

#include "platform/Engine.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/physics2d/Collider2D.hpp"

namespace platform {
class Body2D;
}
class sprTrans;

class spring_vesk : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr double pressSeconds = 0.2;  // game time

    VESKELIN_FIELDS(spring_vesk)
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, boing)
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, Bboing)  // not read
    VESKELIN_FIELD(int, n, 10)                // random appearance: one launcher in n stays
    VESKELIN_FIELD(int, n2, 7)                // random appearance: one kept launcher in n2 is big
    VESKELIN_FIELD(int, wang, 0)              // 1 for a big launcher; not read
    VESKELIN_FIELD(float, jn, 1)              // strength multiplier
    VESKELIN_FIELD(float, jumpforce, 0.03f)   // impulse before the multiplier
    VESKELIN_FIELD(bool, randomAppear, false)
    VESKELIN_FIELD(bool, useForce, false)     // true: impulse; false: straight flight
    VESKELIN_FIELD(float, spspd, 0.35f)       // flight speed, units per game second
    VESKELIN_FIELD(bool, zeroTlate, false)    // impulse mode: end any flight first
    VESKELIN_FIELD(bool, forforce_zeroVelocity, false)  // impulse mode: stop the player first
    VESKELIN_FIELD(bool, gScale0, false)      // flight mode: gravity off even for a timed flight
    VESKELIN_FIELD(float, delayzeroTlate, 0)  // flight mode: real seconds until the flight ends; 0 = never by itself
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, dd)  // not read
    VESKELIN_FIELD(platform::Ref<platform::AudioSource>, canau)
    VESKELIN_FIELD(int, rn, 0)                // not read
    VESKELIN_FIELD(platform::Ref<platform::Collider2D>, kk)  // the player's collider that touched last

    void onCreate() override;
    void onStart() override;
    void onTriggerBegin(const platform::Contact2D& contact) override;

private:
    platform::Sequence bounce();
    void launch(platform::Body2D& body, sprTrans* flight);
    void fly(platform::Body2D& body, sprTrans* flight);
};
