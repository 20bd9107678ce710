/*
 * Drives a boss through one shared speed: update moves the object by _speed each frame, while the
 * knock-back, hurdle and run-away sequences overwrite that value, so the latest write decides the
 * motion. Taps only lower HP; update notices an empty HP and chooses between fleeing and Death.
 * Death counts the kill and hands over to bang, which pays the points and removes the object. The
 * wave from eventCon sets the hit points, the skin and the way a beaten boss leaves.
 */
#include "bugmode/bugBoss.hpp"

#include "bugmode/bugPlayerHealth.hpp"
#include "core/eventCon.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/math/Saturating.hpp"
#include "platform/physics3d/Body3D.hpp"
#include "platform/physics3d/Contact3D.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "world/Score.hpp"

using namespace platform;

namespace {
// What the boss reads from the game state; the record's own defaults when the
// scene runs without one.
int wave()
{
    const eventCon* state = eventCon::instance();
    return state ? state->wavei : 0;
}

int criticalRollRange()
{
    const eventCon* state = eventCon::instance();
    return state ? state->crN : 8;
}

bool wearsGlass(int wavei)
{
    return wavei == 100 || wavei == 7 || wavei == 16;
}

constexpr int killCountStep = 10;
constexpr Color tapTint{1, 0.65f, 0.65f, 1};
constexpr Color plainTint{1, 1, 1, 1};
} // namespace

const ClassInfo& bugBoss::info()
{
    static const ClassInfo info = ClassBuilder<bugBoss>("bugBoss")
                                      .field("bng", &bugBoss::bng)
                                      .field("_speed", &bugBoss::_speed)
                                      .field("_speedRush", &bugBoss::_speedRush)
                                      .field("_speedBack", &bugBoss::_speedBack)
                                      .field("score", &bugBoss::score)
                                      .field("getPoint", &bugBoss::getPoint)
                                      .field("PointsUI", &bugBoss::PointsUI)
                                      .field("bbang", &bugBoss::bbang)
                                      .field("fingerAttack", &bugBoss::fingerAttack)
                                      .field("bugHurted", &bugBoss::bugHurted)
                                      .field("BigBang", &bugBoss::BigBang)
                                      .field("Bugx", &bugBoss::Bugx)
                                      .field("HP", &bugBoss::HP)
                                      .field("bossEffectPosition", &bugBoss::bossEffectPosition)
                                      .field("ut", &bugBoss::ut)
                                      .field("utShot", &bugBoss::utShot)
                                      .field("hit", &bugBoss::hit)
                                      .field("stayCounter", &bugBoss::stayCounter)
                                      .field("renBoss", &bugBoss::renBoss)
                                      .field("ranpo", &bugBoss::ranpo)
                                      .field("glassHulk", &bugBoss::glassHulk)
                                      .field("ktl", &bugBoss::ktl)
                                      .field("bossJump", &bugBoss::bossJump)
                                      .field("ran", &bugBoss::ran)
                                      .operation("Death", &bugBoss::Death)
                                      .operation("flick", &bugBoss::flick)
                                      .sequence("bang", &bugBoss::bang)
                                      .sequence("ox", &bugBoss::ox)
                                      .sequence("BugHulkMove", &bugBoss::BugHulkMove)
                                      .sequence("runAway", &bugBoss::runAway)
                                      .sequence("selfKill", &bugBoss::selfKill)
                                      .sequence("bugFlick", &bugBoss::bugFlick)
                                      .build();
    return info;
}

// The upper bounds are inclusive and the name matters only from wave 10 on. A mid-size boss has 90
// at wavei 9, 80 at 10 to 26, and 100 at 27; the large and plain kinds share the other column, so
// 90, 100 and 170 at the same waves.
int bugBoss::hitPointsFor(int wavei, std::string_view name)
{
    const bool mid = name == midName;
    if (wavei <= 9) return 90;
    if (wavei <= 26) return mid ? 80 : 100;
    if (wavei <= 44) return mid ? 100 : 170;
    return mid ? 130 : 250;
}

void bugBoss::onCreate()
{
    // Assigned only on a hit, so a Score already set in the field survives a failed lookup.
    if (auto found = world().find<Score>("Score", expect(*this))) score = found;
    // Emptied first, so that meshes already in the field are not listed twice.
    renBoss.clear();
    for (MeshRenderer* mesh : object().getAllInChildren<MeshRenderer>()) renBoss.push_back(mesh->ref<MeshRenderer>());
    const int wavei = wave();
    // The skin goes by the name of the root object, whereas HP below goes by this object's own
    // name; the two differ when the boss sits under a parent.
    if (object().root().name() == largeName && wearsGlass(wavei)) {
        if (auto mesh = object().find<MeshRenderer>("Plane", expect(*this))) mesh->texture = glassHulk;
    }
    // Replaces whatever HP the scene gave the field.
    HP = hitPointsFor(wavei, object().name());
}

void bugBoss::onStart()
{
    startSequence(selfKill(), "selfKill");
    ktl = wave() < 99 ? 0 : 3;
}

void bugBoss::update()
{
    const Vec3 forward = object().rotation() * Vec3{0, 0, 1};
    // The step is scaled by frame time: _speed 4 over a frame of 0.02 s moves 0.08 units. A
    // negative _speed walks backwards without turning.
    object().translate(forward * (_speed * world().time().deltaTime()));
    const int wavei = wave();
    if (wavei == 11) runAwayOnce();
    if (HP <= 0) {
        // Below wave 20 a beaten large boss flees, and runAway itself pays no points; at wavei 19
        // it backs off, at 20 it dies like the others. Wave 11 sends every kind away, whatever its
        // HP.
        if (wavei >= 20) Death();
        else if (object().name() == largeName) runAwayOnce();
        else Death();
    }
    if (auto wing = object().find<SceneObject>("Plane/Joint_2_2/bugWing", expect(*this))) {
        wing->setActive(object().position().y >= wingHeight);
    }
}

void bugBoss::onPointerDown()
{
    const auto health = bugPlayerHealth::onPlayer(world(), expect(*this));
    if (!health || health->health <= 0) return;
    startSequence(bugFlick(), "bugFlick");
    // The offset puts the effect on the body instead of at the object's origin.
    const Vec3 at = object().position() + bossEffectPosition;
    // No range to roll in (crN 0) means no critical hit.
    const int rolls = criticalRollRange();
    if (rolls > 0 && world().random().range(0, rolls) == ktl) {
        placeEffect(fingerAttack, at);
        HP -= criticalDamage;
        startSequence(ox(), "ox");
    } else {
        placeEffect(bugHurted, at);
        HP -= tapDamage;
    }
}

Sequence bugBoss::bugFlick()
{
    tintPlane(tapTint);
    // Game time, so a tap just before a pause keeps its tint until time runs again.
    co_await waitGame(0.1);
    tintPlane(plainTint);
}

void bugBoss::flick()
{
    startSequence(ox(), "ox");
}

Sequence bugBoss::ox()
{
    if (utShot) AudioSource::playClipAtPoint(utShot, object().position(), 1);
    int Bi = 0;
    // stayCounter adds up scaled frame time, so a pause does not use up the 2 seconds. Bi counts
    // frames: even ones show the meshes, odd ones hide them.
    while (stayCounter <= knockBackTime) {
        if (world().time().timeScale() > 0) {
            const float dt = world().time().deltaTime();
            stayCounter += dt;
            object().setLayer(blinkLayer);
            showMeshes(Bi % 2 == 0);
            const Vec3 side = object().rotation() * Vec3{1, 0, 0};
            object().translate(side * (ranpo * dt));
            // Drawn anew every frame; update keeps walking the boss forward at this speed while
            // the line above pushes it sideways.
            _speed = world().random().range(3.0f, 4.0f);
            co_await nextFrame();
            ++Bi;
        } else {
            co_await nextFrame();
            // In a pause the meshes are switched on, so the boss does not stay invisible if time
            // stopped on a hidden frame.
            showMeshes(true);
            ++Bi;
        }
    }
    object().setLayer(walkLayer);
    // Without this reset the next knock-back would find the counter already past knockBackTime and
    // skip its loop.
    stayCounter = 0;
    // The loop may have ended on an odd, hidden frame.
    showMeshes(true);
    _speed = _speedRush;
    ran = world().random().range(0, 2);
    // ran is rolled for every kind, but only a mid-size boss that rolled 1 hops, and only if it
    // has a Body3D.
    if (object().name() == midName && ran == 1) {
        if (auto* body = object().get<Body3D>()) body->addForce({0, bossJump, 0});
    }
}

void bugBoss::onContactBegin3D(const Contact3D& contact)
{
    // Any contact rolls this, not just a hurdle. The sign picks the side of the drift, and a
    // knock-back already under way takes up the new value on its next unpaused frame.
    ranpo = world().random().range(-10.0f, 10.0f);
    if (contact.object->compareTag("_hurdle")) startSequence(BugHulkMove(), "BugHulkMove");
}

Sequence bugBoss::BugHulkMove()
{
    _speed = 0;
    co_await waitGame(2);
    _speed = _speedBack;
    co_await waitGame(3);
    _speed = _speedRush;
}

// The test is made every frame; while game time stands still (game over, the
// continue video) a new run-away each frame would pile up behind the first.
void bugBoss::runAwayOnce()
{
    if (!isSequenceRunning("runAway")) startSequence(runAway(), "runAway");
}

Sequence bugBoss::runAway()
{
    _speed = 0;
    co_await waitGame(2);
    _speed = _speedBack;
    co_await waitGame(10);
    world().destroy(object());
}

Sequence bugBoss::selfKill()
{
    // Counts from onStart and takes no account of HP: a boss still unhurt after 180 game seconds
    // goes through Death as well, with its points.
    co_await waitGame(lifetime);
    Death();
}

void bugBoss::Death()
{
    // Without a game state only the counters are skipped; the explosion, points and removal still
    // follow.
    if (eventCon* state = eventCon::instance()) {
        addSaturating(state->lvkillBugCountT, killCountStep);
        addSaturating(state->coinkillBugCountT, killCountStep);
    }
    startSequence(bang(), "bang");
}

Sequence bugBoss::bang()
{
    // Taken once, so explosion, sound and points share one place. The explosion is raised by
    // bossEffectPosition, the points are not.
    const Vec3 at = object().position();
    placeEffect(BigBang, at + bossEffectPosition);
    if (ut) AudioSource::playClipAtPoint(ut, at, 0.8f);
    if (Score* points = score.get()) addSaturating(points->score, getPoint);
    placeEffect(PointsUI, at);
    // A wait shorter than any frame: the next frame, also at time scale 0.
    co_await nextFrame();
    world().destroy(object());
}

void bugBoss::showMeshes(bool shown)
{
    for (const Ref<MeshRenderer>& mesh : renBoss) {
        if (MeshRenderer* renderer = mesh.get()) renderer->setEnabled(shown);
    }
}

void bugBoss::placeEffect(const Ref<SceneObject>& effect, Vec3 at)
{
    // Every effect is optional: an unset reference places nothing.
    if (SceneObject* original = effect.get()) world().instantiate(*original, {at, Quat::identity()});
}

void bugBoss::tintPlane(Color colour)
{
    if (auto mesh = object().find<MeshRenderer>("Plane", expect(*this))) mesh->color = colour;
}
