/*
 * Registers the behaviour by name alone, with no fields or operations.
 */
#include "world/followCam2d.hpp"

const platform::ClassInfo& followCam2d::info()
{
    static const platform::ClassInfo info = platform::ClassBuilder<followCam2d>("followCam2d").build();
    return info;
}
