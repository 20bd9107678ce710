#pragma once
// The shown text of a scene object, whichever kind of text element it carries.
// Texts that the course sets by object name ("stage", "highscore", ...) go
// through here. An object without a text element is left as it is; the
// lookups that find the objects log the ones that are missing.

#include "platform/Engine.hpp"
#include "platform/ui/TextHolder.hpp"

#include <string>

namespace world_text {

inline platform::TextHolder* textOf(const platform::SceneObject* object)
{
    if (!object) return nullptr;
    for (const auto& component : object->components()) {
        if (auto* holder = dynamic_cast<platform::TextHolder*>(component.get())) return holder;
    }
    return nullptr;
}

inline void setTextOf(const platform::SceneObject* object, std::string text)
{
    if (auto* holder = textOf(object)) holder->setText(std::move(text));
}

} // namespace world_text
