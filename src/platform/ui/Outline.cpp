#include "platform/ui/Outline.hpp"

namespace platform {

const ClassInfo& Outline::info()
{
    static const ClassInfo info =
        ClassBuilder<Outline>("Outline").field("color", &Outline::color).field("width", &Outline::width).build();
    return info;
}

} // namespace platform
