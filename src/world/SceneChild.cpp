/*
 * Looks up the parent, then the child beneath it, and switches the child only when both are found.
 */
#include "world/SceneChild.hpp"

using namespace platform;

namespace scene_child {

void setActive(const World& world, std::string_view parent, std::string_view child, bool active, const Lookup& lookup)
{
    auto holder = world.find<SceneObject>(parent, lookup);
    if (!holder) return;
    if (auto part = holder->find<SceneObject>(child, lookup)) part->setActive(active);
}

} // namespace scene_child
