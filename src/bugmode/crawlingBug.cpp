/*
 * Steers a bug along x towards the tagged player on every update and takes a hit point off it at
 * each tap. A contact with the player starts the hop sequence, which raises hopping_ so that
 * update leaves the body's velocity to the impulse until the wait ends. The tap that brings hp to
 * zero places the death effect, counts the kill in eventCon and destroys the object.
 */
#include "bugmode/crawlingBug.hpp"

#include "bugmode/bugPlayerHealth.hpp"
#include "core/eventCon.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/math/Saturating.hpp"
#include "platform/physics2d/Body2D.hpp"
#include "platform/physics3d/Contact3D.hpp"

using namespace platform;

const ClassInfo& crawlingBug::info()
{
    static const ClassInfo info = ClassBuilder<crawlingBug>("crawlingBug")
                                      .field("speed", &crawlingBug::speed)
                                      .field("hp", &crawlingBug::hp)
                                      .field("hopBack", &crawlingBug::hopBack)
                                      .field("hopTime", &crawlingBug::hopTime)
                                      .field("hurtEffect", &crawlingBug::hurtEffect)
                                      .field("deathEffect", &crawlingBug::deathEffect)
                                      .field("hitSound", &crawlingBug::hitSound)
                                      .sequence("hop", &crawlingBug::hop)
                                      .build();
    return info;
}

// Also 0 when no player is found, so update then holds the body still along x.
float crawlingBug::towardPlayer() const
{
    const SceneObject* player = world().findWithTag("Player");
    if (!player) return 0;
    const float dx = player->position().x - object().position().x;
    return dx > 0 ? 1.0f : (dx < 0 ? -1.0f : 0.0f);
}

void crawlingBug::update()
{
    // Steering during a hop would overwrite the x velocity that the impulse gave.
    if (hopping_) return;
    if (auto* body = object().get<Body2D>()) body->velocity.x = towardPlayer() * speed;
}

void crawlingBug::onPointerDown()
{
    const auto health = bugPlayerHealth::onPlayer(world(), expect(*this));
    // A bug already dying takes no more taps, so one bug cannot add two kills.
    if (object().destroying() || hp <= 0 || (health && health->health <= 0)) return;
    place(hurtEffect);
    if (hitSound) AudioSource::playClipAtPoint(hitSound, object().position());
    if (--hp > 0) return;
    place(deathEffect);
    if (eventCon* state = eventCon::instance()) addSaturating(state->killBugCount, 1);
    world().destroy(object());
}

void crawlingBug::onContactBegin3D(const Contact3D& contact)
{
    if (!contact.object->compareTag("Player")) return;
    startSequence(hop(), "hop");
}

Sequence crawlingBug::hop()
{
    // Away from the player, or backwards when standing on it.
    const float away = towardPlayer() == 0 ? 1.0f : -towardPlayer();
    // With the player at x 5 and the bug at x 3, away is -1 and a hopBack.x of 4 pushes by -4.
    if (auto* body = object().get<Body2D>()) body->addImpulse({away * hopBack.x, hopBack.y});
    hopping_ = true;
    co_await waitGame(hopTime);
    hopping_ = false;
}

void crawlingBug::place(const Ref<SceneObject>& effect)
{
    if (SceneObject* original = effect.get()) world().instantiate(*original, {object().position(), Quat::identity()});
}
