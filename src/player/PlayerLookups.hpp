#pragma once
// Reaching behaviours of other parts of the game by class and member name,
// through their ClassInfo, for calls whose class is not linked in yet. Every
// function does nothing (and returns null or false) when the object, the
// behaviour or the member is missing; a value that does not fit is logged.

#include "platform/scene/Behaviour.hpp"

#include <nlohmann/json.hpp>

#include <string_view>

namespace platform {
class SceneObject;
}

namespace player_lookups {

// The behaviour of that class on the object, enabled or not, or nullptr.
platform::Behaviour* behaviourOn(platform::SceneObject* object, std::string_view className);
// The field's value as the dumps write it; null when there is no such field.
nlohmann::json fieldOf(const platform::Behaviour& behaviour, std::string_view field);
bool setField(platform::Behaviour& behaviour, std::string_view field, const nlohmann::json& value);
void setFieldOn(platform::SceneObject* object, std::string_view className, std::string_view field,
                const nlohmann::json& value);
void callOn(platform::SceneObject* object, std::string_view className, std::string_view operation);

} // namespace player_lookups
