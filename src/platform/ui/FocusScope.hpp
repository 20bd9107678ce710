#pragma once
// The "FocusScope" component of scene files: marks a panel whose buttons,
// sliders and scroll views the keyboard and gamepad move through (see
// UiFocus). The top-most active scope owns the focus; when it opens, the
// focus goes to `first` (or, without one, its first focusable element), and
// when it closes, the scope below gets back the element it had. The focus
// moves over the hierarchy of `area` (its own object when unset): a small
// dialog can reach the list it sits beside.

#include "platform/core/Ref.hpp"
#include "platform/scene/Behaviour.hpp"

namespace platform {

class SceneObject;

class FocusScope : public Behaviour {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(FocusScope)
    VESKELIN_FIELD(Ref<SceneObject>, first)
    VESKELIN_FIELD(Ref<SceneObject>, area)
};

} // namespace platform
