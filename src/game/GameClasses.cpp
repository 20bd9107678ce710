#include "game/GameClasses.hpp"

#include "core/eventCon.hpp"

void registerGameClasses(platform::ClassRegistry& registry)
{
    registry.add(eventCon::info());
}
