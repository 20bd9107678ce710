#pragma once
// Field codecs for references to objects and behaviours. A reference is written
// as the object's path ("Canvas/title"), "template:name" (or
// "template:name/child") for a template, or null. A reference to a behaviour
// names the object that carries it. Copies of a hierarchy point references
// into the copy wherever the original pointed inside the copied hierarchy.

#include "platform/scene/FieldCodec.hpp"
#include "platform/scene/SceneObject.hpp"

#include <concepts>

namespace platform {

namespace refcodec {
nlohmann::json write(const SceneObject* object);
// The object the JSON names; throws FieldError when nothing is there.
SceneObject* resolve(const nlohmann::json& j, LoadContext& context);
} // namespace refcodec

template <>
struct FieldCodec<Ref<SceneObject>> {
    static std::string typeName() { return "object"; }
    static nlohmann::json toJson(const Ref<SceneObject>& v, const DumpContext&) { return refcodec::write(v.get()); }
    static void fromJson(Ref<SceneObject>& v, const nlohmann::json& j, LoadContext& context)
    {
        SceneObject* target = refcodec::resolve(j, context);
        v = target ? target->ref() : Ref<SceneObject>{};
    }
    static void copy(Ref<SceneObject>& to, const Ref<SceneObject>& from, const CopyMap& map)
    {
        SceneObject* target = from.get();
        to = target ? map.remap(target)->ref() : Ref<SceneObject>{};
    }
};

template <class T>
    requires std::derived_from<T, Behaviour>
struct FieldCodec<Ref<T>> {
    static std::string typeName() { return "component"; }
    static nlohmann::json toJson(const Ref<T>& v, const DumpContext&)
    {
        T* target = v.get();
        return refcodec::write(target ? &target->object() : nullptr);
    }
    static void fromJson(Ref<T>& v, const nlohmann::json& j, LoadContext& context)
    {
        SceneObject* target = refcodec::resolve(j, context);
        if (!target) {
            v = {};
            return;
        }
        T* component = target->get<T>();
        if (!component) throw FieldError("\"" + target->path() + "\" has no component of the expected class");
        v = component->template ref<T>();
    }
    static void copy(Ref<T>& to, const Ref<T>& from, const CopyMap& map)
    {
        T* target = from.get();
        if (!target) {
            to = {};
            return;
        }
        SceneObject* mapped = map.remap(&target->object());
        if (mapped == &target->object()) {
            to = from;
            return;
        }
        // The same position among the copy's components of this class.
        auto originals = target->object().template getAll<T>();
        auto copies = mapped->template getAll<T>();
        std::size_t at = 0;
        while (at < originals.size() && originals[at] != target) ++at;
        to = at < copies.size() ? copies[at]->template ref<T>() : Ref<T>{};
    }
};

} // namespace platform
