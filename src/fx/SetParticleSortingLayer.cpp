/*
 * Writes a sorting layer into one drawable of the object when the behaviour starts. The fields are
 * read that one time, so changing them later moves nothing.
 */
#include "fx/SetParticleSortingLayer.hpp"

#include "platform/fx/ParticleSystem.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/TrailRenderer.hpp"

using namespace platform;

namespace {
// Mesh and trail share this path through their common base. The pointer comes straight from a
// component lookup, hence the null test.
void place(WorldDrawable* renderer, const std::string& layer, int order)
{
    if (!renderer) return;
    renderer->sortingLayer = layer;
    renderer->orderInLayer = order;
}
} // namespace

const ClassInfo& SetParticleSortingLayer::info()
{
    static const ClassInfo info = ClassBuilder<SetParticleSortingLayer>("SetParticleSortingLayer")
                                      .fields()
                                      .build();
    return info;
}

void SetParticleSortingLayer::onStart()
{
    if (SkinnedMeshRenderer) {
        place(object().get<MeshRenderer>(), sortName, orderNo);
    } else if (TrailRenderer00) {
        place(object().get<TrailRenderer>(), sortName, orderNo);
    } else if (auto* particles = object().get<ParticleSystem>()) {
        // orderNo is not applied on this branch.
        particles->sortingLayer = sortName;
    }
}
