/*
 * Draws one element of a list at random on each enable and shows the child that shares its name.
 * The name stays in lodedgn, so the later disable hides that same child without drawing again.
 */
#include "ui/randomItem.hpp"

#include "ui/Lifetime.hpp"

using namespace platform;

const ClassInfo& randomItem::info()
{
    static const ClassInfo info = ClassBuilder<randomItem>("randomItem")
                                      .field("items", &randomItem::items)
                                      .field("lodedgn", &randomItem::lodedgn)
                                      .build();
    return info;
}

void randomItem::onEnable()
{
    // An empty list has nothing to draw ([0, 0) would give index 0).
    if (items.empty()) return;
    // The upper end is exclusive: with 3 items the index is 0, 1 or 2.
    const SceneObject* drawn = items[static_cast<std::size_t>(world().random().range(0, static_cast<int>(items.size())))].get();
    if (!drawn) return;
    lodedgn = drawn->name();
    lifetime::show(object().find(lodedgn, expect(*this)).get());
}

void randomItem::onDisable()
{
    if (!lodedgn.empty()) lifetime::hide(object().find(lodedgn, expect(*this)).get());
}
