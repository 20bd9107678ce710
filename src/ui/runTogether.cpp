/*
 * Shows and hides the object in tg along with its own, and shifts that object aside when it is the
 * list view. Both hooks go through placeListView(), which checks the companion's name.
 */
#include "ui/runTogether.hpp"

#include "platform/ui/RectTransform.hpp"
#include "ui/Lifetime.hpp"

using namespace platform;

const ClassInfo& runTogether::info()
{
    static const ClassInfo info = ClassBuilder<runTogether>("runTogether").field("tg", &runTogether::tg).build();
    return info;
}

void runTogether::onEnable()
{
    lifetime::show(tg.get());
    // Shown only while the buy dialog is open.
    lifetime::hideIfShown(world().find<SceneObject>("buyok").get());
    placeListView(listViewBeside);
}

void runTogether::onDisable()
{
    lifetime::hide(tg.get());
    placeListView({0, 0});
}

void runTogether::placeListView(Vec2 anchored)
{
    SceneObject* companion = tg.get();
    // tg may be unset, and a companion with any other name keeps its position.
    if (!companion || companion->name() != listViewName) return;
    if (auto* rect = companion->get<RectTransform>()) {
        rect->anchoredPosition = anchored;
        rect->syncTransform();
    }
}
