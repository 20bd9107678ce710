#pragma once
// The "Slider" component of scene files: a horizontal slider whose own
// rectangle is the track. `value` runs from minValue at the track's left edge
// to maxValue at its right edge (both included).
//
// The UiSystem moves it: a press that begins over it (or over a child, such as
// its handle) sets the value to the pointer's x at once and follows the
// pointer until release, while it is interactable. It answers in real time, so
// it works while the game is paused. Such a press, interactable or not, clicks
// no button (not one the slider sits on either) and taps nothing in the world.
//
// Every change of value calls each onValueChanged binding, in order, with the
// new value as its float argument (a binding's own argument is not used);
// setting the value it already has calls nothing. Each late update stretches
// fillRect (optional) from the track's left edge to the value and puts
// handleRect (optional) at it, through their x anchors.

#include "platform/core/Ref.hpp"
#include "platform/math/Vec.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/ui/ButtonBinding.hpp"

#include <vector>

namespace platform {

class RectTransform;

class Slider : public Behaviour {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(Slider)
    VESKELIN_FIELD(float, minValue, 0)
    VESKELIN_FIELD(float, maxValue, 1)
    VESKELIN_FIELD(float, value, 0)
    VESKELIN_FIELD(bool, interactable, true)
    VESKELIN_FIELD(Ref<RectTransform>, fillRect)
    VESKELIN_FIELD(Ref<RectTransform>, handleRect)
    VESKELIN_FIELD(std::vector<ButtonBinding>, onValueChanged)

    // Where the value stands on the track: 0 at minValue, 1 at maxValue; 0
    // when the range is empty.
    float normalizedValue() const;

    // Clamps to [minValue, maxValue], then notifies when the value changed.
    // Scripts and bindings call it as the operation "setValue".
    void setValue(float wanted);

    // The UiSystem's press and drag: the value under a canvas point's x.
    void setValueAt(Vec2 canvasPoint);

    void lateUpdate() override;
};

} // namespace platform
