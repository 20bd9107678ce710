/*
 * Stops a player that touches the launcher's trigger and, after a short pressed pose, sends it off
 * again. The contact handler does the immediate part and leaves the touching collider in kk; the
 * bounce sequence waits, reads kk, finds the body and the flight mover from it and hands both to
 * launch or fly, as useForce says. Direction, pressed look, impulse and flight letter come from
 * SpringUnit. canau is looked up at creation, and without it a launch is merely silent.
 */
#include "world/spring_vesk.hpp"

#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "player/MoveByPad.hpp"
#include "world/SpringUnit.hpp"
#include "world/sprTrans.hpp"

const platform::ClassInfo& spring_vesk::info()
{
    static const platform::ClassInfo info = platform::ClassBuilder<spring_vesk>("spring_vesk")
                                                .field("boing", &spring_vesk::boing)
                                                .field("Bboing", &spring_vesk::Bboing)
                                                .field("n", &spring_vesk::n)
                                                .field("n2", &spring_vesk::n2)
                                                .field("wang", &spring_vesk::wang)
                                                .field("jn", &spring_vesk::jn)
                                                .field("jumpforce", &spring_vesk::jumpforce)
                                                .field("randomAppear", &spring_vesk::randomAppear)
                                                .field("useForce", &spring_vesk::useForce)
                                                .field("spspd", &spring_vesk::spspd)
                                                .field("zeroTlate", &spring_vesk::zeroTlate)
                                                .field("forforce_zeroVelocity", &spring_vesk::forforce_zeroVelocity)
                                                .field("gScale0", &spring_vesk::gScale0)
                                                .field("delayzeroTlate", &spring_vesk::delayzeroTlate)
                                                .field("dd", &spring_vesk::dd)
                                                .field("canau", &spring_vesk::canau)
                                                .field("rn", &spring_vesk::rn)
                                                .field("kk", &spring_vesk::kk)
                                                .build();
    return info;
}

void spring_vesk::onCreate()
{
    canau = world().find<platform::AudioSource>("Canvas", platform::expect(*this));
}

void spring_vesk::onStart()
{
    // This can remove the whole unit, so nothing added after it may rely on the launcher still
    // being there.
    if (randomAppear) SpringUnit(*this).appear(n, n2, wang, jn);
}

void spring_vesk::onTriggerBegin(const platform::Contact2D& contact)
{
    // The collider is tested as well as the object, because kk is taken from it further down.
    if (!contact.collider || !contact.object || !contact.object->compareTag("Player")) return;
    platform::SceneObject& player = *contact.object;
    if (canau) canau->playOneShot(boing, 1);
    if (auto* body = player.getInParent<platform::Body2D>()) body->velocity = {};
    // Body velocity and spring flight are separate motions: clearing one leaves the other, so both
    // are cleared before the press.
    if (auto* flight = player.getInParent<sprTrans>()) {
        flight->x = 0;
        flight->y = 0;
    }
    if (auto* character = player.getInParent<MoveByPad>()) character->headTrg(1);
    // Kept as a reference because the launch comes after a wait, and bounce has to cope with a
    // player that is gone by then.
    kk = contact.collider->ref<platform::Collider2D>();
    startSequence(bounce(), "bounce");
}

platform::Sequence spring_vesk::bounce()
{
    // Held across the wait, so that the look switched on here is the same one that is switched off
    // afterwards.
    const auto pressedLook = SpringUnit(*this).pressedLook(true);
    SpringUnit(*this).showPressed(pressedLook.get(), true);
    co_await platform::waitGame(pressSeconds);
    SpringUnit(*this).showPressed(pressedLook.get(), false);
    // Launches close together share kk: each sends the latest comer.
    platform::SceneObject* player = kk ? &kk->object() : nullptr;
    platform::Body2D* body = player ? player->getInParent<platform::Body2D>() : nullptr;
    // Reached when the player has gone or has no body. The pressed look is already off, so only
    // the launch is skipped.
    if (!body) co_return;
    sprTrans* flight = player->getInParent<sprTrans>();
    if (useForce) {
        launch(*body, flight);
    } else {
        fly(*body, flight);
    }
}

void spring_vesk::launch(platform::Body2D& body, sprTrans* flight)
{
    if (forforce_zeroVelocity) body.velocity = {};
    if (zeroTlate && flight) flight->sprgo("0", 0);
    body.velocity = {};
    // The velocity is zeroed just before this, so speed gained by falling during the press does
    // not weaken the throw. The strength is a product: the defaults give 0.03 x 1 = 0.03, and a jn
    // of 2 would give 0.06.
    body.addImpulse(SpringUnit::impulse(SpringUnit(*this).direction(), jumpforce * jn));
}

// Gravity would bend a straight flight. With delayzeroTlate at 0 it is switched off here; above 0
// the mover is told when to stop, and this method leaves gravity alone unless gScale0 is set.
void spring_vesk::fly(platform::Body2D& body, sprTrans* flight)
{
    if (delayzeroTlate > 0) {
        if (flight) flight->zttStop(delayzeroTlate);
    } else {
        body.gravityScale = 0;
    }
    if (gScale0) body.gravityScale = 0;
    const std::string letter = SpringUnit::flightLetter(SpringUnit(*this).direction());
    if (!letter.empty() && flight) flight->sprgo(letter, spspd);
}
