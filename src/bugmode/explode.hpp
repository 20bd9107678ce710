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

    float bombRadius = 12;  // world units
    float bombForce = 100;  // newtons, for one fixed step
    platform::Asset<platform::SoundClip> boom;
    platform::Asset<platform::SoundClip> fuse;
    float fuseTime = 0.1f;
    platform::Ref<platform::SceneObject> explosion;
    platform::Ref<platform::ParticleSystem> explosionFX;
    float Xforce = 0;
    float Yforce = 10;
    float Zforce = 80;
    float Addforce = 10;
    int damageHP = 30;
    float delay = 0.3f;  // game seconds from the first frame to the blast

    // Marks the bomb kill (eventCon.bugKbyBomb), shakes the camera lightly and
    // pushes the bodies in reach. An "Enemy" is pushed along (x - bomb x, y - 2):
    // its own height against 2, not against the bomb's.
    void Explode();

    void onStart() override;

private:
    // Starts the named shake on the player's health, named so that it ends with deactivation.
    void shakeCamera(platform::Sequence (bugPlayerHealth::*shake)(), const char* name);
};
