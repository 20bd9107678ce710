/*
 * Goes down in two steps, box first and then its child, with the same lookup for both.
 */
#include "ui/FlowerCounter.hpp"

#include "platform/Engine.hpp"

namespace flower_counter {

platform::SceneObject* find(const platform::Lookup& lookup)
{
    if (auto box = platform::world().find<platform::SceneObject>("flower", lookup)) return box->find(name, lookup).get();
    return nullptr;
}

} // namespace flower_counter
