/*
 * Shows the friend icons up to the saved index and centres the visible ones.
 */
#include "ui/endingFriends.hpp"

#include "core/eventCon.hpp"
#include "platform/ui/RectTransform.hpp"

#include <algorithm>

using namespace platform;

const ClassInfo& endingFriends::info()
{
    static const ClassInfo info = ClassBuilder<endingFriends>("endingFriends").field("spacing", &endingFriends::spacing).build();
    return info;
}

void endingFriends::onEnable()
{
    const int count = static_cast<int>(object().childCount());
    // Without children the clamp below would get an upper bound of -1, under its lower bound.
    if (count == 0) return;
    const eventCon* state = eventCon::instance();
    // The highest index shown, not a count: 0 still shows one icon.
    const int last = std::clamp(state ? state->minilang : 0, 0, count - 1);
    for (int i = 0; i < count; ++i) {
        auto friendIcon = object().find(std::to_string(i), expect(*this));
        if (!friendIcon) continue;
        friendIcon->setActive(i <= last);
        if (auto* rect = friendIcon->get<RectTransform>()) {
            // With last = 2 and spacing 96, icons 0, 1 and 2 stand at x -96, 0 and 96.
            rect->anchoredPosition.x = (static_cast<float>(i) - static_cast<float>(last) / 2) * spacing;
        }
    }
}
