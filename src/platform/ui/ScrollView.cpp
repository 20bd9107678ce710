/*
 * Slides the content by changing its anchoredPosition, with its left edge held between the two
 * ends. beginDrag, dragTo and endDrag move it directly, while update measures the drag's speed
 * and, after release, glides on with it. Both go through moveContent, as does scrollBy.
 */
#include "platform/ui/ScrollView.hpp"

#include "platform/scene/SceneObject.hpp"
#include "platform/scene/World.hpp"
#include "platform/scene/RefCodec.hpp"
#include "platform/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

const ClassInfo& ScrollView::info()
{
    static const ClassInfo info = ClassBuilder<ScrollView>("ScrollView")
                                      .fields()
                                      .operation("setHorizontalNormalizedPosition", &ScrollView::setHorizontalNormalizedPosition)
                                      .build();
    return info;
}

float ScrollView::horizontalNormalizedPosition() const
{
    auto* rt = object().get<RectTransform>();
    RectTransform* c = content.get();
    if (!rt || !c) return 0;
    UiRect view = rt->rect(), inner = c->rect();
    float range = inner.size.x - view.size.x;
    // Content that fits has no range to divide by.
    if (range <= 0) return 0;
    return std::clamp((view.min.x - inner.min.x) / range, 0.0f, 1.0f);
}

void ScrollView::setHorizontalNormalizedPosition(float position)
{
    auto* rt = object().get<RectTransform>();
    RectTransform* c = content.get();
    if (!rt || !c) return;
    UiRect view = rt->rect(), inner = c->rect();
    float range = std::max(0.0f, inner.size.x - view.size.x);
    // With a viewport of 400 at x 0 and content of 1000, the range is 600, so position 0.5 wants
    // the content's left edge at -300.
    float wantedMin = view.min.x - std::clamp(position, 0.0f, 1.0f) * range;
    c->anchoredPosition.x += wantedMin - inner.min.x;
}

void ScrollView::scrollBy(float dx)
{
    velocity_ = 0;
    moveContent(dx);
}

bool ScrollView::moveContent(float dx)
{
    auto* rt = object().get<RectTransform>();
    RectTransform* c = content.get();
    if (!rt || !c) return false;
    UiRect view = rt->rect(), inner = c->rect();
    float range = std::max(0.0f, inner.size.x - view.size.x);
    // The content's left edge stays within [view.min - range, view.min].
    float wanted = std::clamp(inner.min.x + dx, view.min.x - range, view.min.x);
    c->anchoredPosition.x += wanted - inner.min.x;
    // An unclamped value comes back from clamp unchanged, so the exact comparison is false only
    // when an end cut the move short.
    return wanted == inner.min.x + dx;
}

void ScrollView::beginDrag(Vec2 canvasPoint)
{
    dragging_ = true;
    lastX_ = canvasPoint.x;
    dragDelta_ = 0;
    velocity_ = 0;
}

void ScrollView::dragTo(Vec2 canvasPoint)
{
    if (!dragging_) return;
    float dx = canvasPoint.x - lastX_;
    // Follows the pointer even while the content is stuck at an end, so turning back moves it at
    // once.
    lastX_ = canvasPoint.x;
    dragDelta_ += dx;
    moveContent(dx);
}

void ScrollView::endDrag() { dragging_ = false; }

void ScrollView::onDisable()
{
    dragging_ = false;
    velocity_ = 0;
}

void ScrollView::update()
{
    float dt = world().time().unscaledDeltaTime();
    // No time has passed, and the drag speed below divides by dt.
    if (dt <= 0) return;
    if (dragging_) {
        // Smoothed, so one jerky frame does not decide the throw.
        float measured = dragDelta_ / dt;
        // At dt 0.02 the velocity moves a fifth of the way to the measured one. Holding still
        // measures 0, so a pause before release weakens the throw.
        velocity_ += (measured - velocity_) * std::min(1.0f, dt * 10);
        dragDelta_ = 0;
        return;
    }
    if (velocity_ == 0) return;
    if (!inertia) {
        velocity_ = 0;
        return;
    }
    if (!moveContent(velocity_ * dt)) {
        velocity_ = 0;
        return;
    }
    // Raising the rate to dt makes the decay independent of the frame rate: at 0.135, a velocity
    // of 100 is 13.5 after one second.
    velocity_ *= std::pow(decelerationRate, dt);
    if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0;
}

} // namespace platform
