#pragma once
// How each field type travels between a behaviour and JSON (scene files, the
// script's `set`, state dumps) and between a template and its copy.
// Specialise FieldCodec<T> for a new field type:
//   static std::string typeName();
//   static nlohmann::json toJson(const T&, const DumpContext&);
//   static void fromJson(T&, const nlohmann::json&, LoadContext&);   // throws FieldError
//   static void copy(T& to, const T& from, const CopyMap&);

#include "platform/core/Resources.hpp"
#include "platform/math/Vec.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace platform {

class SceneObject;

// A value that does not fit its field; the loader adds the file, line and path.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A number that fits a float: finite and within its range, or a FieldError.
float readFloat(const nlohmann::json& j);

struct DumpContext {};

// What a field needs to resolve references while loading.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    // An object by path: a scene path "Canvas/title", or, for a template, a path
    // inside the template being built. nullptr when nothing is there.
    virtual SceneObject* resolveObject(std::string_view path) = 0;
    // A template root by name, or nullptr.
    virtual SceneObject* resolveTemplate(std::string_view name) = 0;
    virtual Resources& resources() = 0;
};

// Maps every object of a copied hierarchy to its copy, so that references
// inside a template point into the copy.
struct CopyMap {
    std::unordered_map<const SceneObject*, SceneObject*> objects;

    SceneObject* remap(SceneObject* original) const
    {
        auto found = objects.find(original);
        return found == objects.end() ? original : found->second;
    }
};

std::string jsonTypeName(const nlohmann::json& value);

template <class T, class Enable = void>
struct FieldCodec;

template <class T>
struct PlainCodec {
    static void copy(T& to, const T& from, const CopyMap&) { to = from; }
};

template <>
struct FieldCodec<bool> : PlainCodec<bool> {
    static std::string typeName() { return "bool"; }
    static nlohmann::json toJson(bool v, const DumpContext&) { return v; }
    static void fromJson(bool& v, const nlohmann::json& j, LoadContext&)
    {
        if (!j.is_boolean()) throw FieldError("expected true or false, got " + jsonTypeName(j));
        v = j.get<bool>();
    }
};

template <>
struct FieldCodec<int> : PlainCodec<int> {
    static std::string typeName() { return "int"; }
    static nlohmann::json toJson(int v, const DumpContext&) { return v; }
    static void fromJson(int& v, const nlohmann::json& j, LoadContext&);
};

template <>
struct FieldCodec<long long> : PlainCodec<long long> {
    static std::string typeName() { return "long"; }
    static nlohmann::json toJson(long long v, const DumpContext&) { return v; }
    static void fromJson(long long& v, const nlohmann::json& j, LoadContext&);
};

template <>
struct FieldCodec<float> : PlainCodec<float> {
    static std::string typeName() { return "float"; }
    static nlohmann::json toJson(float v, const DumpContext&) { return v; }
    static void fromJson(float& v, const nlohmann::json& j, LoadContext&)
    {
        v = readFloat(j);
    }
};

template <>
struct FieldCodec<double> : PlainCodec<double> {
    static std::string typeName() { return "double"; }
    static nlohmann::json toJson(double v, const DumpContext&) { return v; }
    static void fromJson(double& v, const nlohmann::json& j, LoadContext&)
    {
        if (!j.is_number()) throw FieldError("expected a number, got " + jsonTypeName(j));
        v = j.get<double>();
    }
};

template <>
struct FieldCodec<std::string> : PlainCodec<std::string> {
    static std::string typeName() { return "string"; }
    static nlohmann::json toJson(const std::string& v, const DumpContext&) { return v; }
    static void fromJson(std::string& v, const nlohmann::json& j, LoadContext&)
    {
        if (!j.is_string()) throw FieldError("expected a string, got " + jsonTypeName(j));
        v = j.get<std::string>();
    }
};

// Reads a fixed-length array of numbers, e.g. [x, y, z].
void readNumbers(const nlohmann::json& j, float* out, std::size_t count, std::size_t required, const char* what);

template <>
struct FieldCodec<Vec2> : PlainCodec<Vec2> {
    static std::string typeName() { return "Vec2"; }
    static nlohmann::json toJson(Vec2 v, const DumpContext&) { return {v.x, v.y}; }
    static void fromJson(Vec2& v, const nlohmann::json& j, LoadContext&) { readNumbers(j, &v.x, 2, 2, "[x, y]"); }
};

template <>
struct FieldCodec<Vec3> : PlainCodec<Vec3> {
    static std::string typeName() { return "Vec3"; }
    static nlohmann::json toJson(Vec3 v, const DumpContext&) { return {v.x, v.y, v.z}; }
    static void fromJson(Vec3& v, const nlohmann::json& j, LoadContext&)
    {
        v.z = 0;
        readNumbers(j, &v.x, 3, 2, "[x, y] or [x, y, z]");
    }
};

template <>
struct FieldCodec<Quat> : PlainCodec<Quat> {
    static std::string typeName() { return "Quat"; }
    // Written and read as Euler angles in degrees, which people can edit.
    static nlohmann::json toJson(Quat q, const DumpContext&)
    {
        Vec3 e = q.eulerAngles();
        return {e.x, e.y, e.z};
    }
    static void fromJson(Quat& q, const nlohmann::json& j, LoadContext&)
    {
        Vec3 e;
        readNumbers(j, &e.x, 3, 3, "[x, y, z] in degrees");
        q = Quat::euler(e);
    }
};

template <>
struct FieldCodec<Color> : PlainCodec<Color> {
    static std::string typeName() { return "Color"; }
    static nlohmann::json toJson(Color c, const DumpContext&) { return {c.r, c.g, c.b, c.a}; }
    // [r, g, b] or [r, g, b, a] from 0 to 1, or "#rrggbb" / "#rrggbbaa".
    static void fromJson(Color& c, const nlohmann::json& j, LoadContext&);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCodec<E> {
    static std::string typeName() { return "int"; }
    static nlohmann::json toJson(E v, const DumpContext&) { return static_cast<int>(v); }
    static void fromJson(E& v, const nlohmann::json& j, LoadContext& context)
    {
        int raw = 0;
        FieldCodec<int>::fromJson(raw, j, context);
        v = static_cast<E>(raw);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static std::string typeName() { return FieldCodec<T>::typeName() + "[]"; }
    static nlohmann::json toJson(const std::vector<T>& v, const DumpContext& context)
    {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : v) out.push_back(FieldCodec<T>::toJson(item, context));
        return out;
    }
    static void fromJson(std::vector<T>& v, const nlohmann::json& j, LoadContext& context)
    {
        if (!j.is_array()) throw FieldError("expected an array, got " + jsonTypeName(j));
        std::vector<T> out(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<T>::fromJson(out[i], j[i], context);
            } catch (const FieldError& e) {
                throw FieldError("item " + std::to_string(i) + ": " + e.what());
            }
        }
        v = std::move(out);
    }
    static void copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& map)
    {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) FieldCodec<T>::copy(to[i], from[i], map);
    }
};

// A named resource: written as its name, null for none.
template <class T>
struct FieldCodec<Asset<T>> : PlainCodec<Asset<T>> {
    static std::string typeName() { return T::assetKind; }
    static nlohmann::json toJson(const Asset<T>& v, const DumpContext&)
    {
        return v.value ? nlohmann::json(v.name) : nlohmann::json(nullptr);
    }
    static void fromJson(Asset<T>& v, const nlohmann::json& j, LoadContext& context)
    {
        if (j.is_null()) {
            v = {};
            return;
        }
        if (!j.is_string()) throw FieldError(std::string("expected the name of a ") + T::assetKind + ", got " + jsonTypeName(j));
        auto found = context.resources().template find<T>(j.get<std::string>());
        if (!found) throw FieldError(std::string("no ") + T::assetKind + " named \"" + j.get<std::string>() + "\"");
        v = {j.get<std::string>(), std::move(found)};
    }
};

} // namespace platform
