/*
 * Holds the shared instance reference and deactivates, one by one, the objects the tag search
 * returns.
 */
#include "ui/Gcont.hpp"

using namespace platform;

Ref<Gcont> Gcont::_instance;

const ClassInfo& Gcont::info()
{
    static const ClassInfo info = ClassBuilder<Gcont>("Gcont").operation("closeAui", &Gcont::closeAui).build();
    return info;
}

void Gcont::closeAui()
{
    for (SceneObject* shown : world().findAllWithTag(uiTag)) shown->setActive(false);
}
