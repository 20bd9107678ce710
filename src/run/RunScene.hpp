#pragma once
// Scene steps the run flow shares: showing or hiding a named child of a named
// object, and switching off the stage-clear fireworks. A missing object makes
// the step do nothing.

#include <string_view>

namespace run_scene {

// The child is found whether it is active or not; its parent must be active.
void setChildActive(std::string_view parent, std::string_view child, bool active);
// The particle emission of "Fireworks_gam_round", when it is showing.
void stopFireworks();

} // namespace run_scene
