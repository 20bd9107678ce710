#include "ui/StoryPanel.hpp"

#include "platform/Engine.hpp"
#include "ui/moveUi.hpp"

using namespace platform;

namespace story_panel {

void open(const Lookup& lookup)
{
    if (auto canvas = world().find<SceneObject>("Canvas", lookup)) {
        if (auto story = canvas->find("story_full", lookup)) story->setActive(true);
    }
    // Looked up once the panel is shown: a scene-wide lookup finds active objects only.
    if (auto move = world().find<moveUi>("storyTxt2", lookup)) move->rstNgo();
}

} // namespace story_panel
