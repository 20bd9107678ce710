#pragma once
// SceneObject::get<T> for passes that ask it of every UI element each frame.
// Whether a component is a T depends on its class alone, so the answer is
// found once per class and remembered: a dynamic_cast that misses compares
// its way through the component's whole base tree (by name).

#include "platform/scene/SceneObject.hpp"

#include <typeinfo>
#include <unordered_map>

namespace platform {

// Whether `component` is a T (or derives from one).
template <class T>
bool isA(const Behaviour& component)
{
    // Per thread, so a world on another thread needs no lock; keyed by the
    // type_info object, so at worst a class is remembered twice.
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(component);
    auto [at, added] = known.try_emplace(type, false);
    if (added) at->second = dynamic_cast<const T*>(&component) != nullptr;
    return at->second;
}

// The first component of type T on `object` (enabled or not), or nullptr: the
// same as object.get<T>().
template <class T>
T* componentOf(const SceneObject& object)
{
    for (const auto& component : object.components()) {
        if (!component->destroying() && isA<T>(*component)) return dynamic_cast<T*>(component.get());
    }
    return nullptr;
}

} // namespace platform
