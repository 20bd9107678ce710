#include "run/RunScene.hpp"

#include "platform/Engine.hpp"
#include "platform/fx/ParticleSystem.hpp"

namespace run_scene {

void setChildActive(std::string_view parent, std::string_view child, bool active)
{
    platform::SceneObject* holder = platform::world().find(parent);
    if (platform::SceneObject* found = holder ? holder->findChild(child) : nullptr) found->setActive(active);
}

void stopFireworks()
{
    // Fireworks play only after a clear.
    if (auto particles = platform::world().find<platform::ParticleSystem>("Fireworks_gam_round")) {
        particles->emissionEnabled = false;
    }
}

} // namespace run_scene
