/*
 * Adds a small x offset in each physics step while autoGo is on; scaling by the step's time keeps
 * the drift per game second the same at any step rate.
 */
#include "world/transportCam.hpp"

const platform::ClassInfo& transportCam::info()
{
    static const platform::ClassInfo info = platform::ClassBuilder<transportCam>("transportCam")
                                                .fields()
                                                .build();
    return info;
}

void transportCam::fixedUpdate()
{
    if (autoGo) object().translate({speedUnit * moveSpeed * world().time().deltaTime(), 0, 0});
}
