#pragma once
// One entry of a button's onClick list: an operation called by name on a
// component of a target object, with an optional argument. In scene files:
//   {"target": "Canvas/menu", "component": "eventCon", "operation": "goStage", "argument": 2}
// "argument" may be omitted (no argument), or be an integer, a number or a string.
// A template's button can name an object outside the template with "find"
// instead of "target": {"find": "rstWall", ...} is looked up by path when clicked.

#include "platform/core/Ref.hpp"
#include "platform/scene/ClassInfo.hpp"
#include "platform/scene/FieldCodec.hpp"

#include <string>

namespace platform {

class SceneObject;

struct ButtonBinding {
    Ref<SceneObject> target;
    std::string component;
    std::string operation;
    OpArg argument;
    std::string find; // a path looked up when clicked, when there is no target

    // Calls the operation with `argument`; false, with a log line naming the
    // button, when the target or its component is gone or the call does not fit.
    bool call(const std::string& buttonPath) const { return call(buttonPath, argument); }
    // The same with an argument of the caller's (a slider passes its value).
    bool call(const std::string& buttonPath, const OpArg& given) const;
};

template <>
struct FieldCodec<ButtonBinding> {
    static std::string typeName() { return "ButtonBinding"; }
    static nlohmann::json toJson(const ButtonBinding& v, const DumpContext& context);
    static void fromJson(ButtonBinding& v, const nlohmann::json& j, LoadContext& context);
    static void copy(ButtonBinding& to, const ButtonBinding& from, const CopyMap& map);
};

} // namespace platform
