#include "ui/loadStoryFull.hpp"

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
    if (!world().find("title")) return;
    auto* input = world().subsystem<InputSystem>();
    if (input && (input->getButtonDown("Fire1") || input->input().touchCount() > 0)) cnt = 0;
}

Sequence loadStoryFull::waitNpop()
{
    co_await waitReal(1);
    ++cnt;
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
    if (SceneObject* title = world().find("title")) title->setActive(false);
}
