#pragma once
// A model drawn flat: shape "quad" or "cube" as a rectangle, "sphere" as a
// circle, of `size` world units times the object's lossy scale, centred on the
// object and turned by its z rotation. The material colour is lit by the
// scene's ambient colour plus a key light (RenderSettings::lit); a texture
// sprite, when set, is drawn on quads and cubes under that colour.

#include "platform/render/WorldDrawable.hpp"

#include <string>

namespace platform {

enum class MeshShape { Quad, Cube, Sphere };

class MeshRenderer : public WorldDrawable {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(MeshRenderer)
    VESKELIN_FIELD(std::string, shape, "quad")  // an unknown name draws a quad, logged once
    VESKELIN_FIELD(Vec2, size, 1, 1)
    VESKELIN_FIELD(Color, color)
    VESKELIN_FIELD(Asset<SpriteAsset>, texture)
    VESKELIN_BASE_FIELD(sortingLayer)
    VESKELIN_BASE_FIELD(orderInLayer)

    MeshShape meshShape() const;
    void draw(DrawContext& context) override;
    bool worldBounds(Vec2& min, Vec2& max) const override;

private:
    mutable bool reportedShape_ = false;
};

} // namespace platform
