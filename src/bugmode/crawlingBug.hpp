#pragma once
// An ordinary bug of the bug battle (our own content, not one of the mode's
// rules): it crawls along the ground towards the object tagged "Player" on its
// Body2D, hops back after biting the player (a 3D contact, which
// bugPlayerHealth counts), and dies after `hp` taps on its 3D collider.
//
// Hooks:
//   update            sets the body's x velocity towards the player, except
//                     during a hop back
//   onPointerDown     a tap: hurtEffect, hitSound, one hit point; none once
//                     the player's health is gone
//   onContactBegin3D  against the player: the hop back

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

class crawlingBug : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(crawlingBug)
    VESKELIN_FIELD(float, speed, 1)       // units per game second
    VESKELIN_FIELD(int, hp, 1)            // taps to kill
    VESKELIN_FIELD(platform::Vec2, hopBack, 4, 4)  // impulse after a bite, x pointing away from the player
    VESKELIN_FIELD(float, hopTime, 0.6f)  // game seconds without steering after a bite
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, hurtEffect)  // template placed at every tap
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, deathEffect)  // template placed where it dies
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, hitSound)

    void update() override;
    void onPointerDown() override;
    void onContactBegin3D(const platform::Contact3D& contact) override;

    platform::Sequence hop();

private:
    bool hopping_ = false;
    float towardPlayer() const;  // -1, 0 or 1 along x
    void place(const platform::Ref<platform::SceneObject>& effect);
};
