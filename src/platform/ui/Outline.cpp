/*
 * Builds the outline component's class description once, on first use.
 */
#include "platform/ui/Outline.hpp"

namespace platform {

const ClassInfo& Outline::info()
{
    static const ClassInfo info =
        ClassBuilder<Outline>("Outline").fields().build();
    return info;
}

} // namespace platform
