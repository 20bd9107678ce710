#pragma once
// Shows a text table entry in the text element on the same object (a UI
// Text or a text in the world): a key beginning
// with "^" ("^start") goes through the current language, anything else shows
// as it is. It refreshes when enabled and when the language changes.

#include "platform/scene/Behaviour.hpp"

#include <string>

namespace platform {

class LocalizedText : public Behaviour {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(LocalizedText)
    VESKELIN_FIELD(std::string, key)

    // Writes the key's text of the current language into the Text; with no
    // Localization service the key shows as written.
    void refresh();

    void onEnable() override { refresh(); }
};

} // namespace platform
