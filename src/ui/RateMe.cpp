#include "ui/RateMe.hpp"

#include "platform/ui/LocalizedText.hpp"

using namespace platform;

namespace rate_me {

LocalizedText* textOf(SceneObject* object) { return object ? object->get<LocalizedText>() : nullptr; }

LocalizedText* questionText(World& world) { return textOf(world.find(textName)); }

void setQuestion(LocalizedText& text, const char* key)
{
    text.key = key;
    text.refresh();
}

} // namespace rate_me
