#pragma once
// A bomb of the bug battle. Shortly after its first frame it blasts: every
// bug body within bombRadius on the 2D layers "Enemies" and "Boss" gets one
// step of force away from it, and the player's camera shakes. A bomb named
// "bsExplode" is only a look and never blasts.
//
// Hooks:
//   onStart  shakeCamCannon of the player's bugPlayerHealth, then Explode
//            after `delay` game seconds (by name, so it ends with deactivation)

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"

class bugPlayerHealth;
namespace platform {
class ParticleSystem;
}

class explode : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(explode)
    VESKELIN_FIELD(float, bombRadius, 12)  // world units
    VESKELIN_FIELD(float, bombForce, 100)  // newtons, for one fixed step
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, boom)
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, fuse)
    VESKELIN_FIELD(float, fuseTime, 0.1f)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, explosion)
    VESKELIN_FIELD(platform::Ref<platform::ParticleSystem>, explosionFX)
    VESKELIN_FIELD(float, Xforce, 0)
    VESKELIN_FIELD(float, Yforce, 10)
    VESKELIN_FIELD(float, Zforce, 80)
    VESKELIN_FIELD(float, Addforce, 10)
    VESKELIN_FIELD(int, damageHP, 30)
    VESKELIN_FIELD(float, delay, 0.3f)     // game seconds from the first frame to the blast

    // Marks the bomb kill (eventCon.bugKbyBomb), shakes the camera lightly and
    // pushes the bodies in reach. An "Enemy" is pushed along (x - bomb x, y - 2):
    // its own height against 2, not against the bomb's.
    void Explode();

    void onStart() override;

private:
    // Starts the named shake on the player's health, named so that it ends with deactivation.
    void shakeCamera(platform::Sequence (bugPlayerHealth::*shake)(), const char* name);
};
