#pragma once
// The plain spring on a spring unit's sensor S (see SpringUnit.hpp). Any
// collider that begins to overlap S's trigger is thrown: the pressed look
// shows for 0.2 s of game time, then the body of the collider that entered
// last (kk) is stopped and given jumpforce x jn in the unit's direction. The
// player's colliders (tag "Player") also sound boing on the "Canvas" source.
// A collider without a body is only animated.
//
// Hooks:
//   onCreate        canau = the audio source of "Canvas"
//   onStart         random appearance when randomAppear (may destroy the unit)
//   onTriggerBegin  boing for the player, kk, a bounce

#include "platform/Engine.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/physics2d/Collider2D.hpp"

class spring : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr double pressSeconds = 0.2;  // game time

    VESKELIN_FIELDS(spring)
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, boing)
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, Bboing)  // not read
    VESKELIN_FIELD(int, n, 10)           // random appearance: one spring in n stays
    VESKELIN_FIELD(int, n2, 7)           // random appearance: one kept spring in n2 is big
    VESKELIN_FIELD(int, wang, 0)         // 1 for a big spring; not read
    VESKELIN_FIELD(float, jn, 1)         // strength multiplier; 1.2 or 1.5 after random appearance
    VESKELIN_FIELD(float, jumpforce, 0)  // impulse before the multiplier
    VESKELIN_FIELD(bool, randomAppear, false)
    VESKELIN_FIELD(platform::Ref<platform::AudioSource>, canau)
    VESKELIN_FIELD(int, rn, 0)           // not read
    VESKELIN_FIELD(platform::Ref<platform::Collider2D>, kk)  // the collider that touched last

    void onCreate() override;
    void onStart() override;
    void onTriggerBegin(const platform::Contact2D& contact) override;

private:
    platform::Sequence bounce();
};
