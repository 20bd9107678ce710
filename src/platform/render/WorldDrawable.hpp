#pragma once
// The base of the world-space renderers: a behaviour that is a Drawable with a
// sorting layer (by name, from the scene's sorting layers) and an order in it.
// Subclasses register the two fields with addSortingFields().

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

protected:
    template <class C>
    static void addSortingFields(ClassBuilder<C>& builder)
    {
        builder.template field<std::string>("sortingLayer", &C::sortingLayer);
        builder.template field<int>("orderInLayer", &C::orderInLayer);
    }
};

} // namespace platform
