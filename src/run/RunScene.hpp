#pragma once
// The stage-clear fireworks' switch, shared by the run flow's steps.

namespace run_scene {

// The particle emission of "Fireworks_gam_round", when it is showing.
void stopFireworks();

} // namespace run_scene
