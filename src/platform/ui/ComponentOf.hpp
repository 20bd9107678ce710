#pragma once
// SceneObject::get<T> for passes that ask it of every UI element each frame.
// Whether a component is a T depends on its class alone, so the answer is
// found once per class and remembered: a dynamic_cast that misses compares
// its way through the component's whole base tree (by name).

#include "platform/scene/SceneObject.hpp"

#include <typeinfo>
#include <vector>

namespace platform {

// Whether `component` is a T (or derives from one).
template <class T>
bool isA(const Behaviour& component)
{
    // Per thread, so a world on another thread needs no lock; keyed by the
    // type_info object, so at worst a class is remembered twice. A UI sees a
    // few dozen classes at most: a short list beats hashing.
    struct Known {
        const std::type_info* type;
        bool is;
    };
    thread_local std::vector<Known> known;
    const std::type_info* type = &typeid(component);
    for (const Known& k : known) {
        if (k.type == type) return k.is;
    }
    const bool is = dynamic_cast<const T*>(&component) != nullptr;
    known.push_back({type, is});
    return is;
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
