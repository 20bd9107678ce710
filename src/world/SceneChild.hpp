#pragma once
// Showing or hiding a named child of a named object: a step the run flow and
// the player's stage end share. The parent is an active object found by name
// or path, the child is found whether it is active or not. A miss of an
// expected one is logged once and the step does nothing.

#include "platform/Engine.hpp"

#include <string_view>

namespace scene_child {

void setActive(const platform::World& world, std::string_view parent, std::string_view child, bool active,
               const platform::Lookup& lookup);

} // namespace scene_child
