#pragma once
// Screens that the engine's own services build in code, over every canvas of
// the game: a canvas of its own with a full-screen shade, and centred text
// rows and boxes placed on it in canvas pixels.

#include "platform/math/Vec.hpp"

#include <string>

namespace platform {

class SceneObject;
class Text;
class World;

struct OverlayScreen {
    SceneObject& root;   // the canvas, drawn at `order`
    SceneObject& shade;  // stretched over the whole canvas, tinted `shadeColor`, takes presses
};

OverlayScreen openOverlay(World& world, const std::string& name, int order, Color shadeColor);

// A child of `parent` anchored at `anchor` (0..1 of the parent's rectangle).
SceneObject& overlayElement(World& world, SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);

// A centred, middle-aligned text on `object`.
Text& overlayLabel(SceneObject& object, const std::string& text, int size, Color color);

} // namespace platform
