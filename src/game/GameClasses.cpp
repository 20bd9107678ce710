#include "game/GameClasses.hpp"

#include "core/eventCon.hpp"
#include "player/MoveByPad.hpp"

void registerGameClasses(platform::ClassRegistry& registry)
{
    registry.add(eventCon::info());
    registry.add(MoveByPad::info());
}
