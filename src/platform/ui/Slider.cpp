/*
 * Keeps a value within its range, tells the bindings when it changes, and shows it by moving
 * anchors. setValueAt turns a point on the track into a value and goes through setValue;
 * lateUpdate then places the fill and handle from whatever the value is.
 */
#include "platform/ui/Slider.hpp"

#include "platform/scene/RefCodec.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/ui/RectTransform.hpp"

#include <algorithm>

namespace platform {

const ClassInfo& Slider::info()
{
    static const ClassInfo info = ClassBuilder<Slider>("Slider")
                                      .fields()
                                      .operation("setValue", &Slider::setValue)
                                      .build();
    return info;
}

float Slider::normalizedValue() const
{
    if (maxValue <= minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setValue(float wanted)
{
    // An empty or reversed range settles on minValue, since std::clamp requires ordered bounds.
    const float clamped = maxValue <= minValue ? minValue : std::clamp(wanted, minValue, maxValue);
    if (clamped == value) return;
    // Stored before the bindings run, so one that sets the same value again returns early instead
    // of recursing.
    value = clamped;
    // A copy: a binding may change this slider's list.
    const std::vector<ButtonBinding> bindings = onValueChanged;
    const std::string path = object().path();
    for (const ButtonBinding& binding : bindings) binding.call(path, value);
}

void Slider::setValueAt(Vec2 canvasPoint)
{
    auto* track = object().get<RectTransform>();
    if (!track) return;
    const UiRect rect = track->rect();
    const float along = rect.size.x > 0 ? std::clamp((canvasPoint.x - rect.min.x) / rect.size.x, 0.0f, 1.0f) : 0.0f;
    // On a track from x 100 with width 200, a point at x 150 lies 0.25 along, which gives 2.5 for
    // a range of 0 to 10.
    setValue(minValue + along * (maxValue - minValue));
}

void Slider::lateUpdate()
{
    const float at = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = at;
    }
    if (RectTransform* handle = handleRect.get()) {
        // Both anchors meet at one point, so the handle moves without stretching, unlike the fill.
        handle->anchorMin.x = at;
        handle->anchorMax.x = at;
    }
}

} // namespace platform
