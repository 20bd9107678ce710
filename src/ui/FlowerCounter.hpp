#pragma once
// The HUD's flower number: the text "coinN" under the flower box "flower".
// It is the one counter of the flowers: shown when the game state starts,
// raised by pick-ups and purchases, and counted up by the flower reward,
// which finds it by its own name.

#include "platform/scene/Lookup.hpp"

namespace platform {
class SceneObject;
}

namespace flower_counter {

constexpr const char* name = "coinN";

// The counter under the active "flower" box, or nullptr. The bug battle scene
// has no counter, so a lookup made there passes `maybe` (the default); code
// of the main scene passes expect(*this) to have a miss logged.
platform::SceneObject* find(const platform::Lookup& lookup = platform::maybe);

} // namespace flower_counter
