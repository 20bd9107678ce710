/*
 * Carries Protected<T> through dumps and loads by handing its plain value to the codec of the
 * matching plain type, while a copy assigns the object as it is.
 */
#pragma once
// Protected<T> fields travel as their plain value (scene files, `set`, dumps).

#include "platform/scene/FieldCodec.hpp"
#include "platform/store/Protected.hpp"

#include <cstdint>
#include <type_traits>

namespace platform {

// std::int64_t goes through the long long codec, because the two can be distinct types even at the
// same width.
template <class T>
struct FieldCodec<Protected<T>> {
    using Plain = std::conditional_t<std::is_same_v<T, std::int64_t>, long long, T>;

    static std::string typeName() { return "protected " + FieldCodec<Plain>::typeName(); }
    static nlohmann::json toJson(const Protected<T>& v, const DumpContext& context)
    {
        return FieldCodec<Plain>::toJson(static_cast<Plain>(v.get()), context);
    }
    static void fromJson(Protected<T>& v, const nlohmann::json& j, LoadContext& context)
    {
        // Decoded into a local first, so v keeps its value if the plain codec throws; set() then
        // masks the result under a fresh key.
        Plain plain{};
        FieldCodec<Plain>::fromJson(plain, j, context);
        v.set(static_cast<T>(plain));
    }
    static void copy(Protected<T>& to, const Protected<T>& from, const CopyMap&) { to = from; }
};

} // namespace platform
