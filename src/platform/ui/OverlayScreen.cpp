/*
 * Builds overlay screens from ordinary scene objects: openOverlay makes the canvas and its shade,
 * overlayElement places a box under a parent, and overlayLabel puts centred text on such a box.
 */
#include "platform/ui/OverlayScreen.hpp"

#include "platform/scene/World.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiImage.hpp"

namespace platform {

OverlayScreen openOverlay(World& world, const std::string& name, int order, Color shadeColor)
{
    SceneObject& root = world.createObject(name);
    root.add<Canvas>().sorting = order;
    SceneObject& shade = world.createObject("shade", &root);
    auto& cover = shade.add<RectTransform>();
    // With the anchors at opposite corners, the size is the parent's plus sizeDelta, so its
    // default of 100 by 100 must be cleared for an exact fit.
    cover.anchorMin = {0, 0};
    cover.anchorMax = {1, 1};
    cover.sizeDelta = {0, 0};
    shade.add<UiImage>().color = shadeColor;
    return {root, shade};
}

SceneObject& overlayElement(World& world, SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size)
{
    SceneObject& object = world.createObject(name, &parent);
    auto& rect = object.add<RectTransform>();
    // Equal anchors span nothing, which makes sizeDelta the element's whole size.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

Text& overlayLabel(SceneObject& object, const std::string& text, int size, Color color)
{
    auto& out = object.add<Text>();
    out.value = text;
    out.fontSize = size;
    out.color = color;
    out.alignment = TextAlign::Center;
    out.verticalAlignment = TextVerticalAlign::Middle;
    return out;
}

} // namespace platform
