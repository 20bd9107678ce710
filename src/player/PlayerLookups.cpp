/*
 * Resolves behaviours and their fields by name at run time, so that callers need no header of the
 * class they reach. setFieldOn() and callOn() first go through behaviourOn() and stop quietly on
 * null; setFieldOn() then hands over to setField().
 */
#include "player/PlayerLookups.hpp"

#include "platform/scene/WorldLoadContext.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/SceneObject.hpp"

#include <string>

using namespace platform;

namespace player_lookups {

Behaviour* behaviourOn(SceneObject* object, std::string_view className)
{
    return object ? object->componentNamed(className) : nullptr;
}

nlohmann::json fieldOf(const Behaviour& behaviour, std::string_view field)
{
    const FieldInfo* info = behaviour.classInfo().field(field);
    // A missing field and a field whose value is itself null look the same to the caller.
    return info ? info->get(behaviour, DumpContext{}) : nlohmann::json();
}

bool setField(Behaviour& behaviour, std::string_view field, const nlohmann::json& value)
{
    const FieldInfo* info = behaviour.classInfo().field(field);
    if (!info) return false;
    WorldLoadContext context(behaviour.world());
    // A value the field refuses arrives as a FieldError; it is caught here and logged with the
    // object's path, so one bad value does not stop the caller.
    try {
        info->set(behaviour, value, context);
    } catch (const FieldError& e) {
        log().line(behaviour.classInfo().name + "." + std::string(field) + " on \"" + behaviour.object().path() +
                   "\" refused " + value.dump() + ": " + e.what());
        return false;
    }
    return true;
}

void setFieldOn(SceneObject* object, std::string_view className, std::string_view field, const nlohmann::json& value)
{
    if (Behaviour* b = behaviourOn(object, className)) setField(*b, field, value);
}

void callOn(SceneObject* object, std::string_view className, std::string_view operation)
{
    if (Behaviour* b = behaviourOn(object, className)) b->callOperation(operation);
}

} // namespace player_lookups
