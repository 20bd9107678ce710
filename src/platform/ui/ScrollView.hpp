#pragma once
// A horizontal scroll view: its own rectangle is the viewport, `content` (a
// child element wider than the viewport) slides sideways inside it. The
// UiSystem drags it with a pointer or touch once a press that began over it
// has moved more than kDragThreshold logical pixels (a button inside it then
// does not fire). Released, it glides on: with inertia the velocity decays by
// the factor decelerationRate each second, and stops under kStopSpeed. The
// content stops at both ends. All of this runs in real time, so it scrolls
// while the game is paused (time scale 0).
//
// Velocities are canvas pixels per second, positive moving the content right.

#include "platform/core/Ref.hpp"
#include "platform/scene/Behaviour.hpp"

namespace platform {

class RectTransform;

class ScrollView : public Behaviour {
public:
    static constexpr float kDragThreshold = 10;
    static constexpr float kStopSpeed = 1;

    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(ScrollView)
    VESKELIN_FIELD(Ref<RectTransform>, content)
    VESKELIN_FIELD(bool, inertia, true)
    VESKELIN_FIELD(float, keyStep, 100)  // canvas pixels one left or right move of the menu focus scrolls
    VESKELIN_FIELD(float, decelerationRate, 0.135f)

    // 0: the content's left edge at the viewport's left, 1: its right edge at
    // the viewport's right. 0 when the content is no wider than the viewport.
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float position);
    float velocity() const { return velocity_; }
    void setVelocity(float velocity) { velocity_ = velocity; }
    bool dragging() const { return dragging_; }

    // Moves the content by dx canvas pixels (positive right), kept between the
    // ends, and stops any glide: the menu focus's left and right.
    void scrollBy(float dx);

    // The UiSystem's drag, in canvas pixels.
    void beginDrag(Vec2 canvasPoint);
    void dragTo(Vec2 canvasPoint);
    void endDrag();

    void update() override;
    void onDisable() override;

private:
    // Moves the content by dx, kept between the ends; false when an end stopped it.
    bool moveContent(float dx);

    bool dragging_ = false;
    float lastX_ = 0;
    float dragDelta_ = 0; // since the last update
    float velocity_ = 0;
};

} // namespace platform
