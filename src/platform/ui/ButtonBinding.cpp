/*
 * Runs a button's binding and converts it to and from JSON. A call goes from object to component
 * to named operation, and stops with a log line at the first of the first two that is not found.
 * The codec keeps the rule that a saved binding names its object by either "target" or "find", and
 * loading replaces the binding only once all of it has been read.
 */
#include "platform/ui/ButtonBinding.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/RefCodec.hpp"
#include "platform/scene/World.hpp"

namespace platform {

bool ButtonBinding::call(const std::string& buttonPath, const OpArg& given) const
{
    // A non-empty path wins over target. It is looked up anew on each call, so it can find an
    // object created after the button was loaded.
    SceneObject* object = find.empty() ? target.get() : world().findPath(find);
    if (!object) {
        logWarning("button " + buttonPath + ": the target of " + component + "." + operation +
                (find.empty() ? " is gone" : " (" + find + ") is not there"));
        return false;
    }
    Behaviour* behaviour = object->componentNamed(component);
    if (!behaviour) {
        logWarning("button " + buttonPath + ": " + object->path() + " has no " + component);
        return false;
    }
    return behaviour->callOperation(operation, given);
}

nlohmann::json FieldCodec<ButtonBinding>::toJson(const ButtonBinding& v, const DumpContext& context)
{
    nlohmann::json out = {{"component", v.component}, {"operation", v.operation}};
    // Exactly one of the two keys is written, as fromJson demands.
    if (v.find.empty()) {
        out["target"] = FieldCodec<Ref<SceneObject>>::toJson(v.target, context);
    } else {
        out["find"] = v.find;
    }
    std::visit(
        [&out](const auto& arg) {
            // monostate means no argument, and the key is then left out.
            if constexpr (!std::is_same_v<std::decay_t<decltype(arg)>, std::monostate>) out["argument"] = arg;
        },
        v.argument);
    return out;
}

void FieldCodec<ButtonBinding>::fromJson(ButtonBinding& v, const nlohmann::json& j, LoadContext& context)
{
    if (!j.is_object()) throw FieldError("expected {\"target\", \"component\", \"operation\"}, got " + jsonTypeName(j));
    // The two sides are equal when both keys are present or both are absent, so this refuses
    // either case.
    if (j.contains("target") == j.contains("find")) throw FieldError("a binding needs either \"target\" or \"find\"");
    for (const char* key : {"component", "operation"}) {
        if (!j.contains(key)) throw FieldError(std::string("a binding needs \"") + key + "\"");
    }
    if (j.contains("find") && !j["find"].is_string()) throw FieldError("\"find\" must be an object path");
    for (const char* key : {"component", "operation"}) {
        if (!j[key].is_string()) throw FieldError(std::string("\"") + key + "\" must be a string");
    }
    // Filled locally, so v is unchanged if a check or a codec below throws.
    ButtonBinding out;
    if (j.contains("find")) {
        out.find = j["find"].get<std::string>();
    } else {
        FieldCodec<Ref<SceneObject>>::fromJson(out.target, j["target"], context);
    }
    out.component = j["component"].get<std::string>();
    out.operation = j["operation"].get<std::string>();
    // A null argument is treated like an omitted one.
    if (auto arg = j.find("argument"); arg != j.end() && !arg->is_null()) {
        // Integers are tested first because is_number() is true for them too: 2 becomes an int,
        // 2.5 a float.
        if (arg->is_number_integer()) out.argument = arg->get<int>();
        else if (arg->is_number()) out.argument = arg->get<float>();
        else if (arg->is_string()) out.argument = arg->get<std::string>();
        else throw FieldError("\"argument\" must be a number or a string, got " + jsonTypeName(*arg));
    }
    v = std::move(out);
}

void FieldCodec<ButtonBinding>::copy(ButtonBinding& to, const ButtonBinding& from, const CopyMap& map)
{
    // Only the object reference needs the copy map; the other members are plain data.
    FieldCodec<Ref<SceneObject>>::copy(to.target, from.target, map);
    to.find = from.find;
    to.component = from.component;
    to.operation = from.operation;
    to.argument = from.argument;
}

} // namespace platform
