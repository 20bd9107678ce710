/*
 * Compares what the cameras see now with what they saw at the previous check. Camera boxes are
 * gathered first, then one pass over the drawables fills next_ and lists the objects that dropped
 * out, and handlers run last. Drawables the pass skips never enter next_, so the swap forgets them
 * without a report.
 */
#include "platform/render/LeaveViewTracker.hpp"

#include "platform/render/Camera.hpp"
#include "platform/render/Drawable.hpp"
#include "platform/render/WorldQuad.hpp"
#include "platform/scene/World.hpp"

#include <algorithm>

namespace platform {

void LeaveViewTracker::check(World& world)
{
    views_.clear();
    for (Camera* c : world.components<Camera>()) {
        if (c->destroying()) continue;
        View v{c, {}, {}};
        c->viewRect(v.min, v.max);
        views_.push_back(v);
    }

    next_.clear();
    std::vector<Ref<SceneObject>> left;
    auto before = seen_.begin();
    world.components<Drawable>().forEach([&](Drawable& d, Behaviour& b) {
        if (d.screenSpace() || b.destroying() || b.object().destroying()) return;
        Vec2 min, max;
        if (!d.worldBounds(min, max)) return;
        const int layer = b.object().layer();
        const bool seen = std::ranges::any_of(views_, [&](const View& v) {
            return v.camera->drawsLayer(layer) && boxesOverlap(min, max, v.min, v.max);
        });
        const std::uint64_t order = b.creationOrder();
        // The cursor only moves forward, which relies on both sequences ascending. With seen_ at
        // 3, 7, 9 and order 8 it stops at 9, so 8 was not seen before.
        before = std::lower_bound(before, seen_.end(), order);
        const bool wasSeen = before != seen_.end() && *before == order;
        if (seen) {
            next_.push_back(order);
        } else if (wasSeen) {
            left.push_back(b.object().ref());
        }
    });
    seen_.swap(next_);

    // Reported after the pass, so that handlers may move, disable or destroy freely.
    for (const Ref<SceneObject>& ref : left) {
        SceneObject* o = ref.get();
        // An earlier handler may have destroyed this object.
        if (!o) continue;
        for (Behaviour* b : o->getAll<Behaviour>()) b->onLeftView();
    }
}

} // namespace platform
