#pragma once
// Opening the story panel, shared by the title's idle timer (loadStoryFull)
// and the periodic story timer (storyFull): the child "story_full" of
// "Canvas" is shown and its text "storyTxt2" starts again from the top
// (moveUi.rstNgo). Each step does nothing when its object is missing.

namespace story_panel {

void open();

} // namespace story_panel
