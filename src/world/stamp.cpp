/*
 * Turns a trigger contact with an enemy or the boss into a stomp: the face is swapped, then the
 * body gets an upward impulse. The tag of the touched object decides whether the body is stopped
 * first or this object's box is changed. The player is taken to be the parent, so without one
 * neither face nor body is touched.
 */
#include "world/stamp.hpp"

#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/physics2d/Contact2D.hpp"

const platform::ClassInfo& stamp::info()
{
    static const platform::ClassInfo info =
        platform::ClassBuilder<stamp>("stamp").field("jumpForce", &stamp::jumpForce).build();
    return info;
}

void stamp::onStart()
{
    if (auto foot = object().find<platform::SceneObject>("stampfoot", platform::expect(*this))) foot->setActive(false);
}

void stamp::onTriggerBegin(const platform::Contact2D& contact)
{
    if (!contact.object) return;
    const bool boss = contact.object->compareTag("Boss");
    if (!boss && !contact.object->compareTag("Enemy") && !contact.object->compareTag("mBoss")) return;
    swapFace();
    platform::SceneObject* player = object().parent();
    platform::Body2D* body = player ? player->get<platform::Body2D>() : nullptr;
    // The boss keeps the player's speed; the small ones stop it first.
    if (body && !boss) body->velocity = {};
    // An impulse adds to the velocity. On a body of mass 2, an impulse of 10 gives 5 units per
    // second: a stopped player leaves at 5, while one still falling at 4 after hitting the boss
    // leaves at 1.
    if (body) body->addImpulse({0, jumpForce});
    if (boss) {
        if (auto* box = object().get<platform::BoxCollider2D>()) box->isTrigger = true;
    }
}

void stamp::swapFace() const
{
    platform::SceneObject* player = object().parent();
    if (!player) return;
    const auto face = player->find<platform::SceneObject>("njbj_toory/face", platform::expect(*this));
    if (!face || face->childCount() == 0) return;
    for (const auto& variant : face->children()) variant->setActive(false);
    if (auto attack = face->find<platform::SceneObject>("face a", platform::expect(*this))) attack->setActive(true);
}
