#pragma once
// Calls one hook on every behaviour of an object, over a copy of its list, so
// that a hook may add or remove components while the call goes round.

#include "platform/scene/SceneObject.hpp"

namespace platform {

template <class Hook>
void tellBehaviours(SceneObject& object, Hook hook)
{
    auto components = object.components();
    for (auto& component : components) ((*component).*hook)();
}

} // namespace platform
