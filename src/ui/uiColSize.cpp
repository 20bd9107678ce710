/*
 * Copies the size of the element's rectangle to its box collider once, at start. It does nothing
 * if either component is missing, and does not follow later changes of the rectangle.
 */
#include "ui/uiColSize.hpp"

#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/ui/RectTransform.hpp"

using namespace platform;

const ClassInfo& uiColSize::info()
{
    static const ClassInfo info = ClassBuilder<uiColSize>("uiColSize").build();
    return info;
}

void uiColSize::onStart()
{
    auto* collider = object().get<BoxCollider2D>();
    const auto* rect = object().get<RectTransform>();
    if (collider && rect) collider->size = rect->rect().size;
}
