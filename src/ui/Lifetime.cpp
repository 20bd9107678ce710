/*
 * Small steps on scene objects, built on one another: the versions for a child look it up by name
 * and hand the result, found or not, to the pointer versions, which do the null check.
 */
#include "ui/Lifetime.hpp"

using namespace platform;

namespace lifetime {

SceneObject* ancestor(SceneObject& object, int levels)
{
    SceneObject* up = &object;
    // Running out of parents ends the loop early: with two ancestors and levels 3 the result is
    // null. Levels 0 gives the object itself.
    for (int i = 0; i < levels && up; ++i) up = up->parent();
    return up;
}

void hide(SceneObject* object)
{
    if (object) object->setActive(false);
}

void show(SceneObject* object)
{
    if (object) object->setActive(true);
}

void hideIfShown(SceneObject* object)
{
    if (object && object->activeSelf()) object->setActive(false);
}

void detach(SceneObject& object) { object.setParent(nullptr, true); }

void destroy(SceneObject* object, float delay)
{
    if (object) object->world().destroy(*object, delay);
}

void destroyChild(SceneObject& object, std::string_view name, float delay)
{
    destroy(object.findChild(name), delay);
}

void hideChild(SceneObject& object, std::string_view name) { hideIfShown(object.findChild(name)); }

} // namespace lifetime
