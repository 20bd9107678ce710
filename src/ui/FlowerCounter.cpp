#include "ui/FlowerCounter.hpp"

#include "platform/Engine.hpp"

namespace flower_counter {

platform::SceneObject* find()
{
    platform::SceneObject* box = platform::world().find("flower");
    return box ? box->findChild(name) : nullptr;
}

} // namespace flower_counter
