#pragma once
// The HUD's flower number: the text "coinN" under the flower box "flower".
// It is the one counter of the flowers: shown when the game state starts,
// raised by pick-ups and purchases, and counted up by the flower reward,
// which finds it by its own name.

namespace platform {
class SceneObject;
}

namespace flower_counter {

constexpr const char* name = "coinN";

// The counter under the active "flower" box, or nullptr.
platform::SceneObject* find();

} // namespace flower_counter
