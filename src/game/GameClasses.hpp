#pragma once
// The one table of the game's behaviour classes, joined to the engine's in the
// class registry at start-up. Every new game class gets a line here: a static
// library would drop self-registering files that nothing references.

#include "platform/scene/ClassRegistry.hpp"

void registerGameClasses(platform::ClassRegistry& registry);
