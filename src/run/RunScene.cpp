#include "run/RunScene.hpp"

#include "platform/Engine.hpp"
#include "platform/fx/ParticleSystem.hpp"

namespace run_scene {

void stopFireworks()
{
    // Fireworks play only after a clear.
    if (auto particles = platform::world().find<platform::ParticleSystem>("Fireworks_gam_round")) {
        particles->emissionEnabled = false;
    }
}

} // namespace run_scene
