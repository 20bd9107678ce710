#include "world/hiddenOnTitle.hpp"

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
    const bool shown = world().find("title") == nullptr;
    if (sprite && sprite->enabled() != shown) sprite->setEnabled(shown);
}
