#pragma once
// The contracts between the render system and the components that draw.
//
// A Drawable is a component that draws itself. Each drawn frame the render
// system collects the enabled Drawables on active objects: world-space ones are
// drawn once per camera that sees their layer, sorted by sorting layer, then
// order in layer, then creation; screen-space ones (UI canvases) are drawn
// after every camera, in logical screen pixels (1280x720, y down).

#include "platform/core/Resources.hpp"
#include "platform/math/Vec.hpp"
#include "platform/render/SpriteAsset.hpp"

#include <functional>

namespace platform {

class Renderer;
class TextCache;

// Shapes the render system makes itself (sphere meshes, particles and flares
// without a sprite), white so that a tint colours them.
enum class ShapeTexture { Circle, SoftCircle };

struct DrawContext {
    Renderer& renderer;
    TextCache& text;
    // World point to logical screen pixels for the camera being drawn
    // (identity-like for screen-space drawables).
    std::function<Vec2(Vec3)> worldToScreen;
    // Logical pixels per world unit at the current camera.
    float pixelsPerUnit = 1;
    // The sprite's texture, uploaded on first use.
    std::function<TextureId(const SpriteAsset&)> texture;
    // One of the built-in shapes, uploaded on first use.
    std::function<TextureId(ShapeTexture)> shape;
    // The camera's z rotation in degrees (0 for screen-space drawables).
    float cameraRollDeg = 0;

    // A world rotation (degrees, counter-clockwise, y up) as QuadDesc's
    // clockwise screen degrees under this camera.
    float screenRotation(float worldDeg) const { return cameraRollDeg - worldDeg; }
};

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual bool screenSpace() const { return false; }
    // Index into the scene's sorting layers ("Default" is 0).
    virtual int sortingLayerIndex() const { return 0; }
    virtual int sortingOrder() const { return 0; }
    virtual void draw(DrawContext& context) = 0;
    // World-space bounds, for cameras' leave-view checks; false when it has none.
    virtual bool worldBounds(Vec2& /*min*/, Vec2& /*max*/) const { return false; }
};

// A component that shows one sprite (sprite renderers, UI images); animators
// set their frames through it.
class SpriteHolder {
public:
    virtual ~SpriteHolder() = default;
    virtual void setSprite(const Asset<SpriteAsset>& sprite) = 0;
    virtual const Asset<SpriteAsset>& sprite() const = 0;
};

// A component drawn in one colour (texts, UI images); animators tint it
// through this.
class Tinted {
public:
    virtual ~Tinted() = default;
    virtual Color tint() const = 0;
    virtual void setTint(Color colour) = 0;
};

} // namespace platform
