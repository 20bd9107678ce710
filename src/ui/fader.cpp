/*
 * Fades an image by stepping the alpha of cl and copying it to the image. fadein and fadeout share
 * fade() and differ in direction; onStart prefers fading in when both flags are set.
 */
#include "ui/fader.hpp"

#include "platform/ui/UiImage.hpp"

using namespace platform;

const ClassInfo& fader::info()
{
    static const ClassInfo info = ClassBuilder<fader>("fader")
                                      .fields()
                                      .sequence("fadein", &fader::fadein)
                                      .sequence("fadeout", &fader::fadeout)
                                      .build();
    return info;
}

UiImage* fader::image() const { return object().get<UiImage>(); }

void fader::onStart()
{
    if (UiImage* shown = image()) cl = shown->color;
    if (autoFadein) {
        startSequence(fadein(time), "fadein");
    } else if (autoFadeout) {
        startSequence(fadeout(time), "fadeout");
    }
}

Sequence fader::fadein(float t)
{
    logLine("페이드인 작동");
    // Not a coroutine itself: the message is logged at the call, and the caller gets fade()'s
    // sequence to run.
    return fade(t, 1);
}

Sequence fader::fadeout(float t)
{
    logLine("페이드아웃 작동");
    return fade(t, -1);
}

Sequence fader::fade(float t, float direction)
{
    auto unfinished = [&] { return direction > 0 ? cl.a < 1 : cl.a > 0; };
    while (unfinished()) {
        // With t = 20 and a frame of 0.02 s, alpha moves by 0.001.
        cl.a = t > 0 ? cl.a + direction * world().time().deltaTime() / t : (direction > 0 ? 1.0f : 0.0f);
        if (UiImage* shown = image()) shown->color = cl;
        // Ends in the frame that reaches the limit, without waiting for another.
        if (!unfinished()) break;
        co_await nextFrame();
    }
}
