#pragma once
// The base of the world-space renderers: a behaviour that is a Drawable with a
// sorting layer (by name, from the scene's sorting layers) and an order in it.
// Subclasses list the two fields with VESKELIN_BASE_FIELD, last.

#include "platform/render/Drawable.hpp"
#include "platform/scene/Behaviour.hpp"

#include <string>

namespace platform {

class WorldDrawable : public Behaviour, public Drawable {
public:
    std::string sortingLayer = "Default";
    int orderInLayer = 0;

    // Through the world's RenderSystem; 0 without one.
    int sortingLayerIndex() const override;
    int sortingOrder() const override { return orderInLayer; }
};

} // namespace platform
