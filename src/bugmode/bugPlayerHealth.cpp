/*
 * Keeps the player's health and turns contacts with tagged bugs into damage. A counted contact
 * picks effect, sound and amount, then starts damage, which shakes the camera first for heavy
 * hits, lowers health, redraws the bar and ends the battle at 0. Healing runs beside it through
 * insamEft and superHp, both capped by maxHp. UpdateHealthBar refreshes that cap as well as the
 * bar, so it has to follow every change of health.
 */
#include "bugmode/bugPlayerHealth.hpp"

#include "core/eventCon.hpp"
#include "fx/ReducedFlashing.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/physics3d/Collider3D.hpp"
#include "platform/physics3d/Contact3D.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <algorithm>

using namespace platform;

namespace {
constexpr Vec3 hurtFlashAt{-9, -2, -9.9f};
constexpr Vec3 gameOverAt{-8.78f, -0.79f, -9.92f};
constexpr int midBossDamage = 20;
constexpr int bugDamage = 10;
constexpr int bombBugDamage = 30;

bool isBombBug(const SceneObject& o)
{
    return o.name() == "BomBug" || o.name() == "BomBug(Clone)";
}
} // namespace

const ClassInfo& bugPlayerHealth::info()
{
    static const ClassInfo info = ClassBuilder<bugPlayerHealth>("bugPlayerHealth")
                                      .fields()
                                      .operation("UpdateHealthBar", &bugPlayerHealth::UpdateHealthBar)
                                      .operation("insamEftGo", &bugPlayerHealth::insamEftGo)
                                      .operation("insamEft", &bugPlayerHealth::insamEft)
                                      .sequence("spotlight", &bugPlayerHealth::spotlight)
                                      .sequence("superHp", &bugPlayerHealth::superHp)
                                      .sequence("shakeCamCannon", &bugPlayerHealth::shakeCamCannon)
                                      .sequence("shakeCamShotgun", &bugPlayerHealth::shakeCamShotgun)
                                      .build();
    return info;
}

Ref<bugPlayerHealth> bugPlayerHealth::onPlayer(const World& world, const Lookup& lookup)
{
    return world.findWithTag<bugPlayerHealth>("Player", lookup);
}

void bugPlayerHealth::onCreate()
{
    health = startHealth;
    if (auto bar = world().find<SpriteRenderer>("HealthBar", expect(*this))) {
        healthBar = bar;
        // Must be read before UpdateHealthBar rescales the bar, since every later length is worked
        // out from this original scale.
        healthScale = bar->object().localScale();
    }
    UpdateHealthBar();
    if (auto camera = world().find<SceneObject>("mainCamera", expect(*this))) camPo = camera->position();
}

void bugPlayerHealth::onStart()
{
    insamEftGo();
    cuPo = object().position();
}

void bugPlayerHealth::UpdateHealthBar()
{
    if (SpriteRenderer* bar = healthBar.get()) {
        // An original x scale of 2 with health 20 gives 2 x 20 x 0.01 = 0.4. Negative health is
        // drawn as 0.
        const float length = health > 0 ? healthScale.x * health * barPerHealth : 0;
        bar->object().setLocalScale({length, 1, 1});
    }
    const Asset<SpriteAsset>* outline = &HBox2;
    const eventCon* state = eventCon::instance();
    // The ginseng item wins over the ad bonus when both apply. Only the cap changes here; health
    // above a lowered cap is left alone.
    if (world().find("storeItemButtonkorinsam")) {
        maxHp = ginsengMaxHp;
        outline = &HBox5;
    } else if (state && state->adCheck) {
        maxHp = adMaxHp;
        outline = &HBox3;
    } else {
        maxHp = plainMaxHp;
    }
    if (auto frame = world().find<SpriteRenderer>("HealthOutline", expect(*this))) frame->setSprite(*outline);
}

void bugPlayerHealth::insamEftGo()
{
    if (!world().find("storeItemButtonkorinsam")) return;
    insamEft();
    invoke("insamEft", healEvery, healEvery);
}

void bugPlayerHealth::insamEft()
{
    if (maxHp <= health) return;
    // The min matters for fractions: 52.5 becomes 53, not 53.5.
    health = std::min(health + 1, maxHp);
    UpdateHealthBar();
    slT = 3;
    startSequence(spotlight(), "spotlight");
}

Sequence bugPlayerHealth::spotlight()
{
    if (!healthBar) co_return;
    Color colour = healthBar->color;
    // runTime starts at 0.5, so slT 3 gives 2.5 seconds. slT is read again each frame, so raising
    // it lengthens a pulse already running.
    for (float runTime = 0.5f; runTime <= slT;) {
        runTime += world().time().deltaTime();
        // Full alpha drops to 0.5 and gains 0.03 in the same frame, giving 0.53; it climbs by
        // frame, not by time, until it reaches 1 and drops again.
        if (colour.a >= 1) colour.a = 0.5f;
        if (colour.a <= 1) colour.a += 0.03f;
        if (SpriteRenderer* bar = healthBar.get()) bar->color = colour;
        co_await nextFrame();
    }
    colour.a = 1;
    if (SpriteRenderer* bar = healthBar.get()) bar->color = colour;
}

Sequence bugPlayerHealth::superHp()
{
    const double end = world().time().gameTime() + 7;
    while (world().time().gameTime() < end) {
        // The cap is the one left by the last UpdateHealthBar; the call below refreshes it for the
        // next frame.
        health = std::min(health + 0.1f, maxHp);
        UpdateHealthBar();
        slT = 7;
        startSequence(spotlight(), "spotlight");
        co_await nextFrame();
    }
    slT = 3;
}

Sequence bugPlayerHealth::shakeCamCannon()
{
    return shakeCamera(cannonShake);
}

Sequence bugPlayerHealth::shakeCamShotgun()
{
    return shakeCamera(shotgunShake);
}

Sequence bugPlayerHealth::shakeCamera(float reach)
{
    // Reduced flashing keeps a quarter of the reach: 0.2 becomes 0.05.
    if (fx::reducedFlashing(world())) reach *= 0.25f;
    for (int move = 0; move < shakeMoves; ++move) {
        Random& random = world().random();
        if (auto camera = world().find<SceneObject>("mainCamera", expect(*this))) {
            const float dx = random.range(-reach, reach);
            const float dy = random.range(-reach, reach);
            camera->setPosition(camera->position() + Vec3{dx, dy, 0});
        }
        co_await waitGame(shakeStep);
        // Back to the position stored in onCreate, so the offsets do not add up. The camera is
        // looked up again because it may have gone during the wait.
        if (auto camera = world().find<SceneObject>("mainCamera", expect(*this))) camera->setPosition(camPo);
    }
}

void bugPlayerHealth::onContactBegin3D(const Contact3D& contact)
{
    const SceneObject& other = *contact.object;
    const bool counts = other.compareTag("Enemy") || other.compareTag("Boss") || other.compareTag("mBoss");
    const double now = world().time().gameTime();
    // With the period at 2, a hit at 5 s shuts out contacts up to and including 7 s. As
    // lastHitTime starts at 0, contacts up to game time 2 do not count either.
    if (!counts || now <= lastHitTime + repeatDamagePeriod || health <= 0) return;

    const Vec3 at = other.position();
    if (other.compareTag("Boss")) {
        place(bugHurtBig, at);
        playHere(bsSlash);
        damageAmount = bossDamage;
        bss = 1;
    } else if (other.compareTag("mBoss")) {
        place(world().random().range(0, 2) == 0 ? bugHurtRb : bugHurtRb0, at);
        playHere(rbSlash);
        damageAmount = midBossDamage;
        bss = 1;
    } else {
        place(bugHurt, at);
        damageAmount = bugDamage;
    }
    hitTimes = 5;
    // Comes after the tag branches so that it overrides their amount: a bomb bug tagged "Enemy"
    // costs 30 instead of 10, and bbg adds the shake.
    if (isBombBug(other)) {
        damageAmount = bombBugDamage;
        bbg = 1;
    }
    lastHitTime = static_cast<float>(now);
    startSequence(damage(), "damage");
    hitTimes = 0;
}

Sequence bugPlayerHealth::damage()
{
    if (bss == 1 || bbg == 1) {
        // The health loss waits for the shake, about 0.3 game seconds. damageAmount is read only
        // afterwards, so repeatDamagePeriod must stay longer than the shake, or a second hit could
        // change the amount first.
        co_await startSequence(shakeCamera(cannonShake));
        bss = 0;
        bbg = 0;
    }
    health -= damageAmount;
    UpdateHealthBar();
    playHere(ouchClips);
    place(hurtef, hurtFlashAt);
    damageAmount = 10;
    if (health <= 0) gameOver();
}

void bugPlayerHealth::gameOver()
{
    if (SceneObject* icon = world().find("menuIcon")) icon->setActive(false);
    for (Collider3D* collider : object().getAllInChildren<Collider3D>(true)) collider->isTrigger = true;
    for (SpriteRenderer* sprite : object().getAllInChildren<SpriteRenderer>(true)) sprite->sortingLayer = "UI";
    playHere(ouchClips);
    playHere(junaFalling);
    // Stops everything that waits in game time, so nothing after this line may depend on such a
    // wait.
    world().time().setTimeScale(0);
    place(buttonCanvas_gameover, gameOverAt);
}

void bugPlayerHealth::place(const Ref<SceneObject>& effect, Vec3 at)
{
    // Copies take the player's rotation, not the identity.
    if (SceneObject* original = effect.get()) world().instantiate(*original, {at, object().rotation()});
}

void bugPlayerHealth::playHere(const Asset<SoundClip>& clip)
{
    if (clip) AudioSource::playClipAtPoint(clip, object().position());
}
