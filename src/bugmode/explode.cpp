/*
 * Runs a bomb from its first frame to its blast. onStart shakes the camera and schedules Explode,
 * which marks the bomb kill in eventCon, collects the colliders around the bomb from two 2D layers
 * and adds force to their bodies. The layer selects the candidates, then the body's tag decides
 * whether and along which line it is pushed.
 */
#include "bugmode/explode.hpp"

#include "bugmode/bugPlayerHealth.hpp"
#include "core/eventCon.hpp"
#include "platform/fx/ParticleSystem.hpp"
#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/Collider2D.hpp"
#include "platform/physics2d/Physics2D.hpp"

using namespace platform;

namespace {
constexpr float enemyPushHeight = 2;

// Colliders of one named layer that overlap the circle.
std::vector<Collider2D*> inReach(Physics2D& physics, std::string_view layer, Vec2 centre, float radius)
{
    const int index = physics.layers().index(layer);
    // An unknown layer has no bit to shift to, so it counts as having nobody in reach.
    if (index < 0) return {};
    // The query takes a bit mask, not an index: layer 3 becomes 1u << 3, which is 8.
    return physics.overlapCircle(centre, radius, 1u << index);
}
} // namespace

const ClassInfo& explode::info()
{
    static const ClassInfo info = ClassBuilder<explode>("explode")
                                      .field("bombRadius", &explode::bombRadius)
                                      .field("bombForce", &explode::bombForce)
                                      .field("boom", &explode::boom)
                                      .field("fuse", &explode::fuse)
                                      .field("fuseTime", &explode::fuseTime)
                                      .field("explosion", &explode::explosion)
                                      .field("explosionFX", &explode::explosionFX)
                                      .field("Xforce", &explode::Xforce)
                                      .field("Yforce", &explode::Yforce)
                                      .field("Zforce", &explode::Zforce)
                                      .field("Addforce", &explode::Addforce)
                                      .field("damageHP", &explode::damageHP)
                                      .field("delay", &explode::delay)
                                      .operation("Explode", &explode::Explode)
                                      .build();
    return info;
}

void explode::onStart()
{
    if (object().name() == "bsExplode") return;
    shakeCamera(&bugPlayerHealth::shakeCamCannon, "shakeCamCannon");
    invoke("Explode", delay);
}

void explode::Explode()
{
    // Set before physics is looked up, so the mark is made even when nothing can be pushed.
    if (eventCon* state = eventCon::instance()) state->bugKbyBomb = 1;
    Physics2D* physics = world().subsystem<Physics2D>();
    const Vec2 bomb = object().position().xy();
    std::vector<Collider2D*> enemies;
    std::vector<Collider2D*> bosses;
    if (physics) {
        enemies = inReach(*physics, "Enemies", bomb, bombRadius);
        bosses = inReach(*physics, "Boss", bomb, bombRadius);
    }
    shakeCamera(&bugPlayerHealth::shakeCamShotgun, "shakeCamShotgun");
    for (Collider2D* collider : enemies) {
        Body2D* body = collider->attachedBody();
        if (!body) continue;
        const Vec2 at = body->object().position().xy();
        if (body->object().compareTag("Enemy")) {
            // Normalizing drops the distance, so each push has the full bombForce: with the bomb
            // at x 0 and an enemy at (3, 6), the line (3, 4) becomes (0.6, 0.8) and the force (60,
            // 80) at the default 100.
            body->addForce(Vec2{at.x - bomb.x, at.y - enemyPushHeight}.normalized() * bombForce);
        } else if (body->object().compareTag("mBoss")) {
            body->addForce((at - bomb).normalized() * bombForce);
        }
    }
    for (Collider2D* collider : bosses) {
        Body2D* body = collider->attachedBody();
        if (!body || !body->object().compareTag("Boss")) continue;
        body->addForce((body->object().position().xy() - bomb).normalized() * bombForce);
    }
}

// The member pointer selects which shake to create; without a bugPlayerHealth on the player
// nothing starts.
void explode::shakeCamera(Sequence (bugPlayerHealth::*shake)(), const char* name)
{
    if (auto health = bugPlayerHealth::onPlayer(world(), expect(*this))) health->startSequence((health.get()->*shake)(), name);
}
