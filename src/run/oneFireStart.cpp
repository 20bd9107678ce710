#include "run/oneFireStart.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/input/InputSystem.hpp"
#include "run/restart.hpp"

using namespace platform;

const ClassInfo& oneFireStart::info()
{
    static const ClassInfo info = ClassBuilder<oneFireStart>("oneFireStart")
                                      .fields()
                                      .build();
    return info;
}

void oneFireStart::update()
{
    auto* input = world().subsystem<InputSystem>();
    if (!input || !input->getButtonDown("Fire2")) return;
    const bool stageClear = object().name() == "clr";
    if (auto* source = object().root().get<AudioSource>()) source->playOneShot(stageClear ? clr : click1);
    auto flow = world().find<restart>("rstWall", expect(*this));
    if (!flow) return;
    if (stageClear) {
        flow->clr();
    } else {
        flow->rest();
    }
}
