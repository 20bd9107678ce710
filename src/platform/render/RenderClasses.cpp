/*
 * Adds the ClassInfo of the drawing components, cameras and effects included, to the registry the
 * caller passes in. A new component of this kind needs its header included and its own add() line
 * here before this function registers it.
 */
#include "platform/render/RenderClasses.hpp"

#include "platform/fx/ParticleSystem.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/CameraSway.hpp"
#include "platform/render/LensFlare.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/WorldText.hpp"
#include "platform/render/TrailRenderer.hpp"
#include "platform/scene/ClassRegistry.hpp"

namespace platform {

void registerRenderClasses(ClassRegistry& registry)
{
    registry.add(Camera::info());
    registry.add(SpriteRenderer::info());
    registry.add(MeshRenderer::info());
    registry.add(WorldText::info());
    registry.add(LensFlare::info());
    registry.add(ParticleSystem::info());
    registry.add(TrailRenderer::info());
    registry.add(CameraSway::info());
}

} // namespace platform
