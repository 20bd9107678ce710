#include "platform/ui/RectTransform.hpp"

#include "platform/render/Letterbox.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/ui/Canvas.hpp"

#include <cmath>

namespace platform {

const ClassInfo& RectTransform::info()
{
    static const ClassInfo info = ClassBuilder<RectTransform>("RectTransform")
                                      .fields()
                                      .build();
    return info;
}

Canvas* RectTransform::canvas() const
{
    return object().getInParent<Canvas>();
}

UiRect RectTransform::parentRect() const
{
    if (SceneObject* parent = object().parent()) {
        if (auto* rt = parent->get<RectTransform>()) return rt->rect();
        if (auto* c = parent->getInParent<Canvas>()) return c->rect();
    }
    return {{0, 0}, {float(kLogicalWidth), float(kLogicalHeight)}};
}

UiRect RectTransform::rect() const
{
    if (auto* own = object().get<Canvas>()) return own->rect();
    UiRect parent = parentRect();
    Vec2 boxMin{parent.min.x + anchorMin.x * parent.size.x, parent.min.y + anchorMin.y * parent.size.y};
    Vec2 boxSize{(anchorMax.x - anchorMin.x) * parent.size.x, (anchorMax.y - anchorMin.y) * parent.size.y};
    // The object's scale stretches the rect about its pivot (a bar fills by its x scale).
    const Vec3 scale = object().localScale();
    Vec2 size = boxSize + sizeDelta;
    size = {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
    Vec2 pivotPoint = boxMin + Vec2{boxSize.x * pivot.x, boxSize.y * pivot.y} + anchoredPosition;
    return {pivotPoint - Vec2{size.x * pivot.x, size.y * pivot.y}, size};
}

void RectTransform::syncTransform()
{
    SceneObject& o = object();
    if (syncedLocal_ && o.localPosition() != *syncedLocal_) {
        SceneObject* parent = o.parent();
        Vec3 moved = parent ? parent->transformPoint(o.localPosition()) - parent->transformPoint(*syncedLocal_)
                            : o.localPosition() - *syncedLocal_;
        if (!o.get<Canvas>()) anchoredPosition += moved.xy();
    } else if (!syncedLocal_ && o.localPosition() != Vec3{} && !o.get<Canvas>()) {
        // A copy made at a position (a heart of the row) keeps it: the rect moves there.
        anchoredPosition += o.position().xy() - rect().centre();
    }
    // Laid out twice a frame, mostly where it already is: an unmoved element
    // keeps its transform (and its transform version).
    const Vec2 centre = rect().centre();
    const Vec3 at = o.position();
    if (at.x != centre.x || at.y != centre.y) o.setPosition({centre.x, centre.y, at.z});
    syncedLocal_ = o.localPosition();
}

} // namespace platform
