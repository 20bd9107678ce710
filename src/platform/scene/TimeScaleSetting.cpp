/*
 * Stores the applied scale in the component's field, hands it to the world's clock, and registers
 * both field and operation by name.
 */
#include "platform/scene/TimeScaleSetting.hpp"

#include "platform/scene/World.hpp"

namespace platform {

const ClassInfo& TimeScaleSetting::info()
{
    static const ClassInfo info = ClassBuilder<TimeScaleSetting>("TimeScaleSetting")
                                      .fields()
                                      .operation("apply", &TimeScaleSetting::apply)
                                      .build();
    return info;
}

void TimeScaleSetting::apply(float scale)
{
    // Keeps the field equal to the last scale applied.
    timeScale = scale;
    world().time().setTimeScale(scale);
}

} // namespace platform
