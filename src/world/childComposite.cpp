/*
 * Walks the box colliders below the object once at start and treats each by its owner's tag, in
 * one of two ways chosen by chilCompo. The merging way flags hurdle boxes first and adds the
 * composite that takes them in after the walk; the other way only adjusts the boxes in place.
 */
#include "world/childComposite.hpp"

#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/physics2d/CompositeCollider2D.hpp"

const platform::ClassInfo& childComposite::info()
{
    static const platform::ClassInfo info = platform::ClassBuilder<childComposite>("childComposite")
                                                .field("bs", &childComposite::bs)
                                                .field("chilCompo", &childComposite::chilCompo)
                                                .field("colsizex", &childComposite::colsizex)
                                                .field("colsizey", &childComposite::colsizey)
                                                .build();
    return info;
}

void childComposite::onStart()
{
    if (auto basic = world().find<platform::SceneObject>("basic", platform::expect(*this))) bs = basic;
    // Collected first: moving enemies under "basic" changes the hierarchy.
    for (platform::BoxCollider2D* box : object().getAllInChildren<platform::BoxCollider2D>()) {
        if (chilCompo) {
            mergeBox(*box);
        } else {
            keepBox(*box);
        }
    }
    if (chilCompo) makeCompositeTrigger();
}

void childComposite::mergeBox(platform::BoxCollider2D& box)
{
    platform::SceneObject& owner = box.object();
    // Only hurdle boxes join the composite. Without "basic", enemies still change layer but they
    // and the hearts stay where they are in the hierarchy.
    if (owner.compareTag("hurdle")) {
        box.size = {colsizex, colsizey};
        box.usedByComposite = true;
    } else if (owner.compareTag("enemy")) {
        owner.setLayer(enemyLayer);
        if (bs) owner.setParent(bs.get(), true);
    } else if (owner.compareTag("hp")) {
        if (bs) owner.setParent(bs.get(), true);
    }
}

void childComposite::keepBox(platform::BoxCollider2D& box)
{
    platform::SceneObject& owner = box.object();
    if (owner.compareTag("hurdle")) {
        box.size = {colsizex, colsizey};
        // The offset is replaced, not shifted, so an offset set in the scene is lost.
        box.offset = {0, -0.01f};
    } else if (owner.compareTag("enemy")) {
        // This scales the present size, so a second run would shrink the box again, to 0.36 of the
        // original.
        box.size = box.size * 0.6f;
    }
}

void childComposite::makeCompositeTrigger()
{
    auto& composite = object().add<platform::CompositeCollider2D>();
    composite.isTrigger = true;
    if (auto* body = object().get<platform::Body2D>()) body->bodyType = platform::BodyType2D::Static;
}
