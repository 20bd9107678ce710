#pragma once
// One boss bug of the bug battle. It walks along its own forward axis (local
// +z) at _speed units per game second, loses hit points to taps on its 3D
// collider (a critical tap costs 10 and knocks it back, an ordinary one 2),
// backs off from objects tagged "_hurdle", and dies with an explosion and
// points when its hit points run out or 180 game seconds after it began.
//
// Kinds go by object name: "bossBugHulk(Clone)" (large), "bossBugHulkMid(Clone)"
// (mid-size, hops after a knock-back); any other name is a plain boss. Its look
// is the MeshRenderer of the child "Plane"; the wing is the child
// "Plane/Joint_2_2/bugWing". Layers: 17 normally, 19 while knocked back.
//
// Hooks:
//   onCreate          score, renBoss, the glass skin, HP by wave and kind
//   onStart           selfKill; ktl
//   update            walks; runs away or dies without hit points; the wing
//   onPointerDown     a tap, while the player's health is above 0
//   onContactBegin3D  a new ranpo; BugHulkMove against a "_hurdle"
// Every frame in which it exists without hit points repeats its death step
// (kill counts, points and effects included), as the game has always done.

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/render/SpriteAsset.hpp"

#include <string_view>
#include <vector>

class Score;
namespace platform {
class MeshRenderer;
}

class bugBoss : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr std::string_view largeName = "bossBugHulk(Clone)";
    static constexpr std::string_view midName = "bossBugHulkMid(Clone)";
    static constexpr int walkLayer = 17;
    static constexpr int blinkLayer = 19;
    static constexpr float lifetime = 180;      // game seconds until Death
    static constexpr float knockBackTime = 2;   // game seconds of blinking
    static constexpr float wingHeight = -1.5f;  // the wing shows at or above it
    static constexpr int criticalDamage = 10;
    static constexpr int tapDamage = 2;

    // Hit points by wave and kind.
    static int hitPointsFor(int wave, std::string_view name);

    VESKELIN_FIELDS(bugBoss)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, bng)
    VESKELIN_FIELD(float, _speed, 0)
    VESKELIN_FIELD(float, _speedRush, 0)
    VESKELIN_FIELD(float, _speedBack, 0)
    VESKELIN_FIELD(platform::Ref<Score>, score)
    VESKELIN_FIELD(int, getPoint, 0)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, PointsUI)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, bbang)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, fingerAttack)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, bugHurted)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, BigBang)
    VESKELIN_FIELD(float, Bugx, 0)
    VESKELIN_FIELD(int, HP, 0)
    VESKELIN_FIELD(platform::Vec3, bossEffectPosition)
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, ut)  // death, volume 0.8
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, utShot)  // a knock-back begins
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, hit)
    VESKELIN_FIELD(float, stayCounter, 0)
    VESKELIN_FIELD(std::vector<platform::Ref<platform::MeshRenderer>>, renBoss)
    VESKELIN_FIELD(float, ranpo, 0)  // sideways speed of a knock-back, new at every 3D contact
    VESKELIN_FIELD(platform::Asset<platform::SpriteAsset>, glassHulk)
    VESKELIN_FIELD(int, ktl, 0)      // the critical roll
    VESKELIN_FIELD(float, bossJump, 145000)
    VESKELIN_FIELD(int, ran, 0)

    // Counts the kill (10 on each counter) and starts bang.
    void Death();
    // The death explosion, the points and the removal.
    platform::Sequence bang();
    // Starts the knock-back ox.
    void flick();
    // 2 game seconds of blinking on layer 19 while drifting sideways, then a charge.
    platform::Sequence ox();
    // Stands 2 s, backs off 3 s, then charges.
    platform::Sequence BugHulkMove();
    // Stands 2 s, backs off 10 s, then is removed.
    platform::Sequence runAway();
    platform::Sequence selfKill();
    platform::Sequence bugFlick();

    void onCreate() override;
    void onStart() override;
    void update() override;
    void onPointerDown() override;
    void onContactBegin3D(const platform::Contact3D& contact) override;

private:
    void runAwayOnce();
    void showMeshes(bool shown);
    void placeEffect(const platform::Ref<platform::SceneObject>& effect, platform::Vec3 at);
    void tintPlane(platform::Color colour);
};
