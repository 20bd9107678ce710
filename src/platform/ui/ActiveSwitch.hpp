#pragma once
// The "ActiveSwitch" component of scene files: what a button calls to open or
// close a panel. It activates or deactivates `target` (any scene object) when
// its operations are called; with no target they do nothing.

#include "platform/core/Ref.hpp"
#include "platform/scene/Behaviour.hpp"

namespace platform {

class SceneObject;

class ActiveSwitch : public Behaviour {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(ActiveSwitch)
    VESKELIN_FIELD(Ref<SceneObject>, target)

    void show();    // operation "show"
    void hide();    // operation "hide"
    void toggle();  // operation "toggle"
};

} // namespace platform
