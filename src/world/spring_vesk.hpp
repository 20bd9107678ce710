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

    platform::Asset<platform::SoundClip> boing;
    platform::Asset<platform::SoundClip> Bboing;  // not read
    int n = 10;                 // random appearance: one launcher in n stays
    int n2 = 7;                 // random appearance: one kept launcher in n2 is big
    int wang = 0;               // 1 for a big launcher; not read
    float jn = 1;               // strength multiplier
    float jumpforce = 0.03f;    // impulse before the multiplier
    bool randomAppear = false;
    bool useForce = false;      // true: impulse; false: straight flight
    float spspd = 0.35f;        // flight speed, units per game second
    bool zeroTlate = false;     // impulse mode: end any flight first
    bool forforce_zeroVelocity = false;  // impulse mode: stop the player first
    bool gScale0 = false;       // flight mode: gravity off even for a timed flight
    float delayzeroTlate = 0;   // flight mode: real seconds until the flight ends; 0 = never by itself
    platform::Ref<platform::SceneObject> dd;  // not read
    platform::Ref<platform::AudioSource> canau;
    int rn = 0;                 // not read
    platform::Ref<platform::Collider2D> kk;  // the player's collider that touched last

    void onCreate() override;
    void onStart() override;
    void onTriggerBegin(const platform::Contact2D& contact) override;

private:
    platform::Sequence bounce();
    void launch(platform::Body2D& body, sprTrans* flight);
    void fly(platform::Body2D& body, sprTrans* flight);
};
