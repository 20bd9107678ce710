#include "ui/StoryPanel.hpp"

#include "platform/Engine.hpp"
#include "ui/moveUi.hpp"

using namespace platform;

namespace story_panel {

void open()
{
    SceneObject* canvas = world().find("Canvas");
    if (SceneObject* story = canvas ? canvas->findChild("story_full") : nullptr) story->setActive(true);
    // Looked up once the panel is shown: a scene-wide lookup finds active objects only.
    SceneObject* text = world().find("storyTxt2");
    if (auto* move = text ? text->get<moveUi>() : nullptr) move->rstNgo();
}

} // namespace story_panel
