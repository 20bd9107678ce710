/*
 * Adds the Animator's class description to the registry that the caller passes in.
 */
#include "platform/anim/AnimClasses.hpp"

#include "platform/anim/Animator.hpp"
#include "platform/scene/ClassRegistry.hpp"

namespace platform {

void registerAnimClasses(ClassRegistry& registry)
{
    registry.add(Animator::info());
}

} // namespace platform
