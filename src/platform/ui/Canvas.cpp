/*
 * Scales, lays out, draws and hit-tests a tree of UI elements. layout() passes rectangles down
 * from parent to child and places the elements; drawing and hit testing then read those elements'
 * rectangles through one shared walk, which also carries the clip area of enclosing scroll views.
 * Sharing the walk keeps the two in step: what is painted later is also what a press finds first.
 * Canvas coordinates have y pointing up and screen coordinates have it pointing down, and
 * toScreen() and fromScreen() convert between them.
 */
#include "platform/ui/Canvas.hpp"

#include "platform/render/Letterbox.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/ComponentOf.hpp"
#include "platform/ui/FocusMark.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/UiGraphic.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

const Vec2 kScreen{float(kLogicalWidth), float(kLogicalHeight)};

// Visits a parent before its children. The clip is passed by value, so narrowing it for one
// subtree does not affect siblings. A scroll view is visited before its own rectangle is applied,
// so it clips its descendants but not itself, and nested scroll views clip to the overlap of their
// rectangles.
void visitTree(SceneObject& object, std::optional<UiRect> clip, const Canvas::Visitor& visit)
{
    visit(object, clip);
    if (auto* scroll = object.get<ScrollView>(); scroll && scroll->enabled()) {
        if (auto* rt = object.get<RectTransform>()) clip = clip ? clip->intersect(rt->rect()) : rt->rect();
    }
    // A copy: a visitor may change the hierarchy (a click that makes a copy).
    auto children = object.children();
    for (const auto& child : children) {
        if (child->activeSelf() && !child->destroying()) visitTree(*child, clip, visit);
    }
}

// Disabled components do not count. An enabled button or scroll view takes presses even without a
// graphic.
bool takesPresses(const SceneObject& object)
{
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (auto* graphic = dynamic_cast<const UiGraphic*>(component.get()); graphic && graphic->isRaycastTarget()) return true;
        if (dynamic_cast<const UiButton*>(component.get()) || dynamic_cast<const ScrollView*>(component.get())) return true;
    }
    return false;
}

} // namespace

const ClassInfo& Canvas::info()
{
    static const ClassInfo info = ClassBuilder<Canvas>("Canvas")
                                      .fields()
                                      .build();
    return info;
}

// The smaller ratio makes the whole reference area fit. A 1000x800 reference on a 500x600 screen
// gives min(0.5, 0.75) = 0.5, and size() is then 1000x1200, larger than the reference in height. A
// reference that is not positive gives 1, which also keeps size() from dividing by zero.
float Canvas::scale() const
{
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    return std::min(kScreen.x / referenceResolution.x, kScreen.y / referenceResolution.y);
}

Vec2 Canvas::size() const { return kScreen / scale(); }

// Flips y as well as scaling. With scale 0.5 and a canvas height of 1200, (100, 1100) becomes (50,
// (1200 - 1100) * 0.5) = (50, 50).
Vec2 Canvas::toScreen(Vec2 p) const
{
    float s = scale();
    return {p.x * s, (size().y - p.y) * s};
}

// The inverse of toScreen(): with the same numbers, (50, 50) gives (100, 1200 - 100) = (100,
// 1100).
Vec2 Canvas::fromScreen(Vec2 p) const
{
    float s = scale();
    return {p.x / s, size().y - p.y / s};
}

void Canvas::toScreen(const UiRect& rect, Vec2& topLeft, Vec2& screenSize) const
{
    // With y pointing up, the top-left corner is the smallest x with the largest y.
    topLeft = toScreen({rect.min.x, rect.max().y});
    screenSize = rect.size * scale();
}

bool Canvas::isRoot() const
{
    SceneObject* parent = object().parent();
    return !parent || !parent->getInParent<Canvas>();
}

void Canvas::walk(const Visitor& visit) const
{
    // visitTree checks the active flag of children only, so the starting object is checked here.
    if (object().activeInHierarchy()) visitTree(object(), std::nullopt, visit);
}

void Canvas::layout()
{
    if (!componentOf<RectTransform>(object())) {
        // As an element does, an unmoved canvas keeps its transform version.
        const Vec2 centre = rect().centre();
        const Vec3 at = object().position();
        // Only x and y follow the rectangle; z is kept.
        if (at.x != centre.x || at.y != centre.y) object().setPosition({centre.x, centre.y, at.z});
    }
    if (object().activeInHierarchy()) layOut(object(), rect(), this);
}

void Canvas::layOut(SceneObject& object, const UiRect& parentArea, const Canvas* nearest)
{
    // As the walk goes, but each element is placed in the rectangle its parent
    // handed down instead of working its parents' out again. An element without
    // a RectTransform hands down the nearest canvas's rectangle.
    const Canvas* own = componentOf<Canvas>(object);
    // Updated before the area is chosen, so a nested canvas without a RectTransform hands down its
    // own rectangle. layout() starts with itself as nearest, so the pointer is never null.
    if (own) nearest = own;
    auto* rt = componentOf<RectTransform>(object);
    const UiRect area = rt ? rt->syncIn(parentArea, own) : nearest->rect();
    // Syncing only moves objects, so the child list is walked in place; by
    // index, so that even a change to it could not leave the walk dangling.
    const auto& children = object.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        SceneObject& child = *children[i];
        if (child.activeSelf() && !child.destroying()) layOut(child, area, nearest);
    }
}

SceneObject* Canvas::hitTest(Vec2 p) const
{
    SceneObject* hit = nullptr;
    walk([&](SceneObject& o, const std::optional<UiRect>& clip) {
        if (clip && !clip->contains(p)) return;
        auto* rt = o.get<RectTransform>();
        // Each later match replaces the earlier one, so a child wins over its parent and a later
        // sibling over an earlier one, as in the painting order.
        if (rt && takesPresses(o) && rt->rect().contains(p)) hit = &o;
    });
    return hit;
}

void Canvas::draw(DrawContext& context)
{
    // The root's walk also reaches elements under nested canvases, so drawing from those too would
    // paint them twice.
    if (!isRoot()) return;
    walk([&](SceneObject& o, const std::optional<UiRect>& clip) {
        auto* rt = o.get<RectTransform>();
        if (!rt) return;
        // Set or cleared for each element, because the renderer would otherwise still hold the
        // previous element's clip.
        if (clip) {
            Vec2 topLeft, clipSize;
            toScreen(*clip, topLeft, clipSize);
            context.renderer.setClipRect(PixelRect{int(std::floor(topLeft.x)), int(std::floor(topLeft.y)),
                                                   int(std::ceil(clipSize.x)), int(std::ceil(clipSize.y))});
        } else {
            context.renderer.setClipRect(std::nullopt);
        }
        UiRect r = rt->rect();
        for (const auto& component : o.components()) {
            if (auto* graphic = dynamic_cast<UiGraphic*>(component.get()); graphic && component->enabled()) {
                graphic->drawUi(context, *this, r);
            }
        }
    });
    // Lifted before the focus mark, which is therefore drawn unclipped and over this canvas's
    // elements.
    context.renderer.setClipRect(std::nullopt);
    drawFocus(context);
}

void Canvas::drawFocus(DrawContext& context) const
{
    auto* ui = world().subsystem<UiSystem>();
    SceneObject* focused = ui && ui->focus().markShown() ? ui->focus().focused() : nullptr;
    auto* rt = focused ? focused->get<RectTransform>() : nullptr;
    if (!rt) return;
    // Climbs from the focused element's canvas to its root, so that among several root canvases
    // only the one holding the element draws the mark. An element with no canvas leaves owner
    // null, which never equals this.
    Canvas* owner = rt->canvas();
    while (owner && !owner->isRoot()) owner = owner->object().parent()->getInParent<Canvas>();
    if (owner != this) return;
    drawFocusMark(context, *this, rt->rect());
}

} // namespace platform
