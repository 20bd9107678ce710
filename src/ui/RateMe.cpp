/*
 * Finds the question text by name and switches its key, refreshing after the assignment so that
 * the new key is used.
 */
#include "ui/RateMe.hpp"

#include "platform/ui/LocalizedText.hpp"

using namespace platform;

namespace rate_me {

Ref<LocalizedText> questionText(const World& world) { return world.find<LocalizedText>(textName); }

void setQuestion(LocalizedText& text, const char* key)
{
    text.key = key;
    text.refresh();
}

} // namespace rate_me
