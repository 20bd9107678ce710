#include "platform/ui/LocalizedText.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/Text.hpp"

namespace platform {

const ClassInfo& LocalizedText::info()
{
    static const ClassInfo info = ClassBuilder<LocalizedText>("LocalizedText")
                                      .field("key", &LocalizedText::key)
                                      .operation("refresh", &LocalizedText::refresh)
                                      .build();
    return info;
}

void LocalizedText::refresh()
{
    auto* text = object().get<Text>();
    if (!text) {
        logWarning("LocalizedText on " + object().path() + " has no Text to show " + key);
        return;
    }
    auto* localization = world().subsystem<Localization>();
    text->setText(localization ? localization->resolve(key) : key);
}

} // namespace platform
