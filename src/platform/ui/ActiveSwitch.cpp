/*
 * Registers three named operations that set the target object's active flag. Each one looks the
 * target up when called, so a target that is gone makes the call do nothing.
 */
#include "platform/ui/ActiveSwitch.hpp"

#include "platform/scene/RefCodec.hpp"
#include "platform/scene/SceneObject.hpp"

namespace platform {

// Built once, on the first call. Scene files refer to operations by these names, so renaming one
// breaks their bindings.
const ClassInfo& ActiveSwitch::info()
{
    static const ClassInfo info = ClassBuilder<ActiveSwitch>("ActiveSwitch")
                                      .fields()
                                      .operation("show", &ActiveSwitch::show)
                                      .operation("hide", &ActiveSwitch::hide)
                                      .operation("toggle", &ActiveSwitch::toggle)
                                      .build();
    return info;
}

void ActiveSwitch::show()
{
    if (SceneObject* panel = target.get()) panel->setActive(true);
}

void ActiveSwitch::hide()
{
    if (SceneObject* panel = target.get()) panel->setActive(false);
}

void ActiveSwitch::toggle()
{
    // Flips the panel's own flag, whatever the state of its parents.
    if (SceneObject* panel = target.get()) panel->setActive(!panel->activeSelf());
}

} // namespace platform
