/*
 * Answers one click with a sound and then the target. Neither step depends on the other, so a
 * button without a target still plays its click.
 */
#include "ui/buttonActive.hpp"

#include "ui/UiClick.hpp"

using namespace platform;

const ClassInfo& buttonActive::info()
{
    static const ClassInfo info = ClassBuilder<buttonActive>("buttonActive")
                                      .fields()
                                      .operation("active", &buttonActive::active)
                                      .build();
    return info;
}

void buttonActive::active()
{
    ui_click::playOnRoot(*this, click1);
    if (SceneObject* shown = target.get()) shown->setActive(true);
}
