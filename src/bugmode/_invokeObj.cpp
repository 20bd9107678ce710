/*
 * Emits smoke puffs on a repeating timer until a delayed stop. onStart runs drsmk, which makes the
 * first puff and schedules the rest; each puff also starts a timer that ends the repetition.
 */
#include "bugmode/_invokeObj.hpp"

using namespace platform;

const ClassInfo& invokeObj::info()
{
    static const ClassInfo info = ClassBuilder<invokeObj>("_invokeObj")
                                      .fields()
                                      .operation("drsmk", &invokeObj::drsmk)
                                      .operation("spreadPart", &invokeObj::spreadPart)
                                      .build();
    return info;
}

void invokeObj::onStart()
{
    drsmk();
}

void invokeObj::drsmk()
{
    spreadPart();
    // The first repeat waits invTime, as the call above has already made a puff.
    invoke("spreadPart", invTime, invTime);
}

void invokeObj::spreadPart()
{
    Random& random = world().random();
    const float x = random.range(-xRan, xRan);
    const float y = random.range(-yRan, yRan);
    const float z = random.range(-zRan, zRan);
    ranPos = {x, y, z};
    partPos = object().position() + ranPos;
    if (SceneObject* puff = smoke.get()) world().instantiate(*puff, {partPos, Quat::identity()});
    startSequence(stopAfterDuration(), "stop");
}

Sequence invokeObj::stopAfterDuration()
{
    co_await waitGame(duration);
    // Cancelled before the branch, so the repeats end even when the object is only deactivated.
    cancelInvoke();
    if (dell) world().destroy(object());
    else object().setActive(false);
}
