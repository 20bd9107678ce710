#pragma once
// The root of a UI hierarchy, drawn by the render system as one screen-space
// Drawable after every camera. UI coordinates are canvas pixels (x right, y
// up, origin bottom-left); the canvas scales with the screen so that its
// reference resolution fits the 1280x720 logical screen (the smaller of the
// two ratios wins, so nothing is cut off).
//
// Canvases are drawn and hit-tested by sortingOrder, higher on top; within a
// canvas, later in the active hierarchy (depth-first, children in order) is on
// top. A ScrollView clips its descendants to its own rectangle. A Canvas inside
// another canvas's hierarchy is part of that one and draws nothing itself.

#include "platform/render/Drawable.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/ui/UiRect.hpp"

#include <functional>
#include <optional>

namespace platform {

class Canvas : public Behaviour, public Drawable {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(Canvas)
    VESKELIN_NAMED_FIELD(int, sorting, sortingOrder, 0)
    VESKELIN_FIELD(Vec2, referenceResolution, 1280, 720)

    // Logical screen pixels per canvas pixel.
    float scale() const;
    // The canvas in canvas pixels: the screen divided by the scale.
    Vec2 size() const;
    UiRect rect() const { return {{0, 0}, size()}; }
    // Canvas pixels to logical screen pixels (y down), and back.
    Vec2 toScreen(Vec2 canvasPoint) const;
    Vec2 fromScreen(Vec2 screenPoint) const;
    // The top-left corner and size of a canvas rectangle on the screen.
    void toScreen(const UiRect& rect, Vec2& topLeft, Vec2& size) const;

    bool isRoot() const;

    // Visits the active hierarchy in drawing order with the clip (canvas
    // pixels) that scroll views above each object put on it.
    using Visitor = std::function<void(SceneObject&, const std::optional<UiRect>& clip)>;
    void walk(const Visitor& visit) const;

    // Puts every active element's transform at its rectangle's centre, parents first.
    void layout();
    // The top-most element at a canvas point that takes presses (a raycast
    // target graphic, a button or a scroll view), or nullptr.
    SceneObject* hitTest(Vec2 canvasPoint) const;

    // Drawable.
    bool screenSpace() const override { return true; }
    int sortingOrder() const override { return sorting; }
    void draw(DrawContext& context) override;

private:
    // Lays out `object` and its active descendants inside `parentArea` (the
    // parent's rectangle); `nearest` is the canvas at or above the parent
    // (the walking canvas for its own object).
    static void layOut(SceneObject& object, const UiRect& parentArea, const Canvas* nearest);
    // The keyboard and gamepad focus mark, when the focused element is in this canvas.
    void drawFocus(DrawContext& context) const;
};

} // namespace platform
