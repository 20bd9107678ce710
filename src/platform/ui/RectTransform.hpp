#pragma once
// The placement of a UI element inside its parent's rectangle, in canvas pixels
// (x right, y up, origin at the canvas's bottom-left).
//
// The anchors are fractions of the parent's rectangle (0,0 bottom-left, 1,1
// top-right). The element's size is the span between its anchors plus
// sizeDelta; its pivot (fractions of its own size) sits at the pivot's point
// of the anchor box plus anchoredPosition. The parent's rectangle is the
// parent's RectTransform, or the canvas when the parent is the canvas (or there
// is none); an object that carries the Canvas always covers the whole canvas.
//
// The scene object's transform follows the rectangle's centre in canvas pixels
// (syncTransform), so colliders on UI objects and code that reads positions work
// in canvas coordinates. A move made through the transform in between (by the
// game or a debugger) is folded into anchoredPosition first, so it sticks.

#include "platform/scene/Behaviour.hpp"
#include "platform/ui/UiRect.hpp"

#include <optional>

namespace platform {

class Canvas;

class RectTransform : public Behaviour {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(RectTransform)
    VESKELIN_FIELD(Vec2, anchorMin, 0.5f, 0.5f)
    VESKELIN_FIELD(Vec2, anchorMax, 0.5f, 0.5f)
    VESKELIN_FIELD(Vec2, anchoredPosition)
    VESKELIN_FIELD(Vec2, sizeDelta, 100, 100)
    VESKELIN_FIELD(Vec2, pivot, 0.5f, 0.5f)

    // Computed from the fields of this element and its ancestors at each call.
    UiRect rect() const;
    // The canvas this element belongs to, or nullptr.
    Canvas* canvas() const;

    // Folds a transform move into anchoredPosition, then puts the object at the
    // rectangle's centre (z kept). Parents first: the Canvas walks its hierarchy.
    void syncTransform();

    void onEnable() override { syncTransform(); }

private:
    // A Canvas's layout pass hands each element its parent's rectangle and
    // its own Canvas, which it has already found on its way down.
    friend class Canvas;

    UiRect parentRect() const;
    // The rectangle inside a parent's one: an object carrying a Canvas
    // (`own`) covers that canvas instead.
    UiRect rectIn(const UiRect& parent, const Canvas* own) const;
    // syncTransform with the parent's rectangle and the own Canvas given;
    // returns the element's rectangle once it is synced.
    UiRect syncIn(const UiRect& parent, const Canvas* own);

    std::optional<Vec3> syncedLocal_;
};

} // namespace platform
