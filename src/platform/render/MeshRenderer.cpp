#include "platform/render/MeshRenderer.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/WorldQuad.hpp"
#include "platform/scene/World.hpp"

namespace platform {

const ClassInfo& MeshRenderer::info()
{
    static const ClassInfo info = [] {
        ClassBuilder<MeshRenderer> builder("MeshRenderer");
        builder.fields();
        return builder.build();
    }();
    return info;
}

MeshShape MeshRenderer::meshShape() const
{
    if (shape == "sphere") return MeshShape::Sphere;
    if (shape == "cube") return MeshShape::Cube;
    // Runs on each draw, so the flag limits the warning to one per component.
    if (shape != "quad" && !reportedShape_) {
        reportedShape_ = true;
        logWarning("render: " + object().path() + ": unknown mesh shape \"" + shape + "\"; drawn as a quad");
    }
    return MeshShape::Quad;
}

void MeshRenderer::draw(DrawContext& context)
{
    const RenderSystem* system = world().subsystem<RenderSystem>();
    QuadDesc quad = WorldQuad::onObject(object(), size).toScreen(context);
    // Without a render system in the world the colour is used unlit.
    quad.tint = system ? system->settings().lit(color) : color;
    // The sphere test comes first, so a sphere ignores its texture field.
    if (meshShape() == MeshShape::Sphere) {
        quad.texture = context.shape(ShapeTexture::Circle);
    } else if (texture) {
        quad.texture = context.texture(*texture.get());
    }
    context.renderer.drawQuad(quad);
}

bool MeshRenderer::worldBounds(Vec2& min, Vec2& max) const
{
    const Pose2D at = Pose2D::of(object());
    WorldQuad::onObject(at, size).bounds(at.turn, min, max);
    return true;
}

} // namespace platform
