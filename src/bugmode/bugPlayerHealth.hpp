#pragma once
// The player's health in the bug battle, on the object tagged "Player": a bar
// ("HealthBar"), damage by the kind of bug that touches the player in 3D, a
// short invulnerability after each counted hit, camera shakes of "mainCamera",
// slow healing while the ginseng item ("storeItemButtonkorinsam") is in play,
// and the game-over screen when health runs out.
//
// Hooks:
//   onCreate          health 20, finds the bar and the camera, draws the bar
//   onStart           insamEftGo; cuPo
//   onContactBegin3D  counts a hit from objects tagged "Boss", "mBoss" or
//                     "Enemy" (bomb bugs by name), at most once per
//                     repeatDamagePeriod seconds of game time
// All waits are in game time: at game over (time scale 0) the shakes and
// pulses stand still.

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/render/SpriteAsset.hpp"

namespace platform {
class SpriteRenderer;
}

class bugPlayerHealth : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    // Healing caps by item: the ginseng item, the ad bonus, neither.
    static constexpr float ginsengMaxHp = 53;
    static constexpr float adMaxHp = 30;
    static constexpr float plainMaxHp = 20;
    static constexpr float startHealth = 20;
    static constexpr float barPerHealth = 0.01f;  // bar x scale per point, times its scale when created
    static constexpr float healEvery = 10;        // game seconds between ginseng steps
    static constexpr float cannonShake = 0.2f;    // world units
    static constexpr float shotgunShake = 0.07f;
    static constexpr float shakeStep = 0.1f;      // game seconds between camera moves
    static constexpr int shakeMoves = 3;

    // The health on the object tagged "Player". A miss of an expected one (no
    // such object, or no health on it) is logged once, as a lookup's is.
    static platform::Ref<bugPlayerHealth> onPlayer(const platform::World& world, const platform::Lookup& lookup);

    float maxHp = 0;
    float health = startHealth;
    float repeatDamagePeriod = 2;
    platform::Asset<platform::SoundClip> ouchClips;
    platform::Asset<platform::SoundClip> junaFalling;
    float hurtForce = 10;
    float damageAmount = 10;
    // A bite of the large boss (tag "Boss"); the battle's scene tunes it so
    // that the start health outlasts a bite.
    int bossDamage = 30;
    platform::Ref<platform::SpriteRenderer> healthBar;
    float lastHitTime = 0;
    platform::Vec3 healthScale{};
    platform::Ref<platform::SceneObject> bugHurt;
    platform::Ref<platform::SceneObject> bugHurtBig;
    platform::Ref<platform::SceneObject> bugHurtRb0;
    platform::Ref<platform::SceneObject> bugHurtRb;
    platform::Ref<platform::SceneObject> hurtef;
    int hitTimes = 0;
    int i = 0;
    float slT = 3;
    platform::Ref<platform::SceneObject> buttonCanvas_gameover;
    platform::Vec3 camPo{};
    platform::Asset<platform::SoundClip> rbSlash;
    platform::Asset<platform::SoundClip> bsSlash;
    int bss = 0;
    int bbg = 0;
    platform::Vec3 colPo{};
    platform::Vec3 cuPo{};
    platform::Vec3 thisPos{};
    float timeSpeed = 0;
    platform::Vec3 positionSpeed{0, 0, -3};
    platform::Vec3 dir{};
    float mspd = 1;
    platform::Asset<platform::SpriteAsset> HBox2;
    platform::Asset<platform::SpriteAsset> HBox3;
    platform::Asset<platform::SpriteAsset> HBox5;

    // The bar's x scale becomes healthScale.x x health x 0.01 (0 at no health),
    // whatever maxHp is; then maxHp and the "HealthOutline" sprite follow the
    // item in play.
    void UpdateHealthBar();
    // With the ginseng item in play: insamEft now and every 10 s.
    void insamEftGo();
    // One point of healing up to maxHp, with a pulse of the bar.
    void insamEft();
    // The bar's alpha pulses from 0.5 towards 1 for slT - 0.5 game seconds.
    platform::Sequence spotlight();
    // Seven game seconds of 0.1 points a frame.
    platform::Sequence superHp();
    // Three camera moves of up to 0.2 (cannon) or 0.07 (shotgun) units.
    platform::Sequence shakeCamCannon();
    platform::Sequence shakeCamShotgun();

    void onCreate() override;
    void onStart() override;
    void onContactBegin3D(const platform::Contact3D& contact) override;

private:
    platform::Sequence damage();
    platform::Sequence shakeCamera(float reach);
    void gameOver();
    void place(const platform::Ref<platform::SceneObject>& effect, platform::Vec3 at);
    void playHere(const platform::Asset<platform::SoundClip>& clip);
};
