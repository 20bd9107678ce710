#pragma once
// The player's "reduced flashing" desktop setting, for the effects that tone
// themselves down with it: the hit blink keeps the character in sight, stage
// clears start no fireworks, the bug battle's camera shakes a quarter as far.
// Off in a world without the desktop settings.

#include "platform/scene/World.hpp"
#include "platform/settings/DesktopSettings.hpp"

namespace fx {

inline bool reducedFlashing(const platform::World& world)
{
    const auto* settings = world.subsystem<platform::DesktopSettings>();
    return settings && settings->reducedFlashing();
}

} // namespace fx
