/*
 * Runs an endless sequence that looks for the story panel at a fixed interval and counts the
 * checks that miss it. Once the count has passed ttime, popStrf() opens the panel and clears the
 * count. A check that finds the panel leaves the count as it is.
 */
#include "ui/storyFull.hpp"

#include "ui/StoryPanel.hpp"

using namespace platform;

const ClassInfo& storyFull::info()
{
    static const ClassInfo info = ClassBuilder<storyFull>("storyFull")
                                      .field("ntime", &storyFull::ntime)
                                      .field("ttime", &storyFull::ttime)
                                      .operation("popStrf", &storyFull::popStrf)
                                      .sequence("timecheck", &storyFull::timecheck)
                                      .build();
    return info;
}

void storyFull::onStart() { startSequence(timecheck(), "timecheck"); }

Sequence storyFull::timecheck()
{
    for (;;) {
        if (!world().find("story_full")) {
            // With ttime 6 the checks at 0 to 30 s raise ntime to 7, and the one at 35 s opens the
            // story.
            if (ntime > ttime) {
                popStrf();
            } else {
                ++ntime;
            }
        }
        co_await waitGame(checkSeconds);
    }
}

void storyFull::popStrf()
{
    story_panel::open(expect(*this));
    ntime = 0;
}
