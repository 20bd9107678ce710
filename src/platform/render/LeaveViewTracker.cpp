#include "platform/render/LeaveViewTracker.hpp"

#include "platform/render/Camera.hpp"
#include "platform/render/Drawable.hpp"
#include "platform/render/WorldQuad.hpp"
#include "platform/scene/World.hpp"

#include <vector>

namespace platform {

namespace {
struct View {
    const Camera* camera;
    Vec2 min, max;
};
} // namespace

void LeaveViewTracker::check(World& world)
{
    std::vector<View> views;
    for (Camera* c : world.findAll<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        View v{c, {}, {}};
        c->viewRect(v.min, v.max);
        views.push_back(v);
    }

    std::map<std::weak_ptr<Behaviour>, bool, std::owner_less<>> next;
    std::vector<Ref<SceneObject>> left;
    for (Drawable* d : world.findAll<Drawable>()) {
        auto* b = dynamic_cast<Behaviour*>(d);
        if (!b || d->screenSpace() || !b->isActiveAndEnabled() || b->object().destroying()) continue;
        Vec2 min, max;
        if (!d->worldBounds(min, max)) continue;
        const int layer = b->object().layer();
        bool seen = false;
        for (const View& v : views) {
            if (v.camera->drawsLayer(layer) && boxesOverlap(min, max, v.min, v.max)) {
                seen = true;
                break;
            }
        }
        std::weak_ptr<Behaviour> key = b->weak_from_this();
        auto before = seen_.find(key);
        if (!seen && before != seen_.end() && before->second) left.push_back(b->object().ref());
        next[key] = seen;
    }
    seen_ = std::move(next);

    // Reported after the pass, so that handlers may move, disable or destroy freely.
    for (const Ref<SceneObject>& ref : left) {
        SceneObject* o = ref.get();
        if (!o) continue;
        for (Behaviour* b : o->getAll<Behaviour>()) b->onLeftView();
    }
}

} // namespace platform
