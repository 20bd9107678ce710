#include "player/heartAdd.hpp"

#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/UiImage.hpp"

using namespace platform;

const ClassInfo& heartAdd::info()
{
    static const ClassInfo info = ClassBuilder<heartAdd>("heartAdd")
                                      .fields()
                                      .sequence("goheart", &heartAdd::goheart)
                                      .build();
    return info;
}

void heartAdd::onStart()
{
    object().setLocalPosition({-269, -135.6f, 0});
    if (auto source = world().find<AudioSource>("Canvas", expect(*this))) source->playOneShot(pop);
    startSequence(goheart(), "goheart");
}

Sequence heartAdd::goheart()
{
    co_await waitGame(0.5 * world().time().timeScale());
    if (auto* animator = object().get<Animator>()) animator->setEnabled(false);
    UiImage* image = object().get<UiImage>();
    if (!image) co_return;
    const Ref<UiImage> shown = image->ref<UiImage>();
    Color oo = image->color;
    while (oo.a > 0) {
        oo.a -= fadeStep;
        if (UiImage* target = shown.get()) target->color = oo;
        co_await nextFrame();
    }
}
