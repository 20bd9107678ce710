/*
 * Compares the sprite's enabled flag with the title's state every frame and calls setEnabled only
 * on a difference; an object without a SpriteRenderer is left alone.
 */
#include "world/hiddenOnTitle.hpp"

#include "core/TitleScreen.hpp"
#include "platform/render/SpriteRenderer.hpp"

using namespace platform;

const ClassInfo& hiddenOnTitle::info()
{
    static const ClassInfo info = ClassBuilder<hiddenOnTitle>("hiddenOnTitle").build();
    return info;
}

void hiddenOnTitle::update()
{
    auto* sprite = object().get<SpriteRenderer>();
    const bool shown = !title_screen::shown(world());
    if (sprite && sprite->enabled() != shown) sprite->setEnabled(shown);
}
