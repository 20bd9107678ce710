/*
 * Counts idle seconds with a sequence that begins itself again after each one-second step, while
 * the per-frame update sets the count back to zero on input. Once the count reaches the limit, the
 * chain ends by opening the story panel and hiding the title.
 */
#include "ui/loadStoryFull.hpp"

#include "core/TitleScreen.hpp"
#include "platform/input/InputSystem.hpp"
#include "ui/StoryPanel.hpp"

using namespace platform;

const ClassInfo& loadStoryFull::info()
{
    static const ClassInfo info = ClassBuilder<loadStoryFull>("loadStoryFull")
                                      .field("stop", &loadStoryFull::stop)
                                      .field("cnt", &loadStoryFull::cnt)
                                      .operation("strf", &loadStoryFull::strf)
                                      .sequence("waitNpop", &loadStoryFull::waitNpop)
                                      .build();
    return info;
}

void loadStoryFull::onStart() { startSequence(waitNpop(), "waitNpop"); }

void loadStoryFull::update()
{
    if (!title_screen::shown(world())) return;
    auto* input = world().subsystem<InputSystem>();
    if (input && (input->getButtonDown("Fire1") || input->input().touchCount() > 0)) cnt = 0;
}

Sequence loadStoryFull::waitNpop()
{
    co_await waitReal(1);
    ++cnt;
    // The count is raised before this test: from 29 the step reaches 30 and opens the story, from
    // 28 it reaches 29 and another step follows.
    if (cnt >= idleSeconds) {
        strf();
    } else {
        startSequence(waitNpop(), "waitNpop");
    }
}

void loadStoryFull::strf()
{
    cnt = 0;
    story_panel::open(expect(*this));
    // A second idle chain may open the story again while the title is still hidden.
    if (auto title = world().find<SceneObject>("title")) title->setActive(false);
}
