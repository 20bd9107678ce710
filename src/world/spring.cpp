/*
 * Turns a trigger contact into a delayed throw. onTriggerBegin records the collider in kk and
 * starts bounce, which shows the pressed look, waits, restores the look and only then reads kk to
 * find a body. The strength uses jn, which onStart may have changed through the random appearance.
 */
#include "world/spring.hpp"

#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "world/SpringUnit.hpp"

const platform::ClassInfo& spring::info()
{
    static const platform::ClassInfo info = platform::ClassBuilder<spring>("spring")
                                                .field("boing", &spring::boing)
                                                .field("Bboing", &spring::Bboing)
                                                .field("n", &spring::n)
                                                .field("n2", &spring::n2)
                                                .field("wang", &spring::wang)
                                                .field("jn", &spring::jn)
                                                .field("jumpforce", &spring::jumpforce)
                                                .field("randomAppear", &spring::randomAppear)
                                                .field("canau", &spring::canau)
                                                .field("rn", &spring::rn)
                                                .field("kk", &spring::kk)
                                                .build();
    return info;
}

void spring::onCreate()
{
    canau = world().find<platform::AudioSource>("Canvas", platform::expect(*this));
}

void spring::onStart()
{
    if (randomAppear) SpringUnit(*this).appear(n, n2, wang, jn);
}

void spring::onTriggerBegin(const platform::Contact2D& contact)
{
    if (!contact.collider) return;
    // Only the sound depends on the tag and on canau; without either, the bounce still runs.
    if (contact.object && contact.object->compareTag("Player") && canau) canau->playOneShot(boing, 1);
    kk = contact.collider->ref<platform::Collider2D>();
    startSequence(bounce(), "bounce");
}

platform::Sequence spring::bounce()
{
    // The look is chosen once and kept across the wait, so the one shown is also the one hidden
    // again.
    const auto pressedLook = SpringUnit(*this).pressedLook(false);
    SpringUnit(*this).showPressed(pressedLook.get(), true);
    co_await platform::waitGame(pressSeconds);
    const SpringUnit unit(*this);
    unit.showPressed(pressedLook.get(), false);
    // Bounces started close together share kk: each throws the latest comer.
    platform::Body2D* body = kk ? kk->object().getInParent<platform::Body2D>() : nullptr;
    // The look is already restored here, so leaving without a body does not keep the spring
    // pressed.
    if (!body) co_return;
    // An impulse adds to the present velocity, so clearing it first makes the throw independent of
    // the arrival speed. A jumpforce of 10 with jn 1.2 passes a strength of 12.
    body->velocity = {};
    body->addImpulse(SpringUnit::impulse(unit.direction(), jumpforce * jn));
}
