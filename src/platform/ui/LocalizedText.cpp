/*
 * Connects a key to the text element beside it: refresh has the world's Localization resolve the
 * key and hands the result to the TextHolder. It is also registered as an operation under the name
 * "refresh".
 */
#include "platform/ui/LocalizedText.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/TextHolder.hpp"

namespace platform {

const ClassInfo& LocalizedText::info()
{
    static const ClassInfo info = ClassBuilder<LocalizedText>("LocalizedText")
                                      .fields()
                                      .operation("refresh", &LocalizedText::refresh)
                                      .build();
    return info;
}

void LocalizedText::refresh()
{
    // Any text element: a UI Text, or a text in the world.
    auto* text = object().get<TextHolder>();
    if (!text) {
        logWarning("LocalizedText on " + object().path() + " has no text element to show " + key);
        return;
    }
    auto* localization = world().subsystem<Localization>();
    text->setText(localization ? localization->resolve(key) : key);
}

} // namespace platform
