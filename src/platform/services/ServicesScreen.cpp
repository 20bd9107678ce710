/*
 * Closes a services screen by destroying the object above the shade.
 */
#include "platform/services/ServicesScreen.hpp"

#include "platform/scene/World.hpp"

namespace platform {

const ClassInfo& ServicesScreen::info()
{
    static const ClassInfo info = ClassBuilder<ServicesScreen>("ServicesScreen").operation("close", &ServicesScreen::close).build();
    return info;
}

void ServicesScreen::close()
{
    // With no parent, the shade's own object is destroyed instead.
    SceneObject* screen = object().parent();
    world().destroy(screen ? *screen : object());
}

} // namespace platform
