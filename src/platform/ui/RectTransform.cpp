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
    return rectIn(parentRect(), nullptr);
}

UiRect RectTransform::rectIn(const UiRect& parent, const Canvas* own) const
{
    if (own) return own->rect();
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
    syncIn(parentRect(), object().get<Canvas>());
}

UiRect RectTransform::syncIn(const UiRect& parent, const Canvas* own)
{
    // Syncing moves only this object, and its rectangle does not depend on its
    // position: the parent's rectangle holds throughout.
    SceneObject& o = object();
    if (syncedLocal_ && o.localPosition() != *syncedLocal_) {
        SceneObject* up = o.parent();
        Vec3 moved = up ? up->transformPoint(o.localPosition()) - up->transformPoint(*syncedLocal_)
                        : o.localPosition() - *syncedLocal_;
        if (!own) anchoredPosition += moved.xy();
    } else if (!syncedLocal_ && o.localPosition() != Vec3{} && !own) {
        // A copy made at a position (a heart of the row) keeps it: the rect moves there.
        anchoredPosition += o.position().xy() - rectIn(parent, own).centre();
    }
    // Laid out twice a frame, mostly where it already is: an unmoved element
    // keeps its transform (and its transform version).
    const UiRect placed = rectIn(parent, own);
    const Vec2 centre = placed.centre();
    const Vec3 at = o.position();
    if (at.x != centre.x || at.y != centre.y) o.setPosition({centre.x, centre.y, at.z});
    syncedLocal_ = o.localPosition();
    return placed;
}

} // namespace platform
