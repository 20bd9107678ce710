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
    platform::SceneObject* fireworks = platform::world().find("Fireworks_gam_round");
    if (auto* particles = fireworks ? fireworks->get<platform::ParticleSystem>() : nullptr) {
        particles->emissionEnabled = false;
    }
}

} // namespace run_scene
