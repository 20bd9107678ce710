#pragma once
// Opening the story panel, shared by the title's idle timer (loadStoryFull)
// and the periodic story timer (storyFull): the child "story_full" of
// "Canvas" is shown and its text "storyTxt2" starts again from the top
// (moveUi.rstNgo). A step whose object is missing is skipped; the caller's
// lookup says whether that is logged (expect) or normal (maybe).

#include "platform/scene/Lookup.hpp"

namespace story_panel {

void open(const platform::Lookup& lookup);

} // namespace story_panel
