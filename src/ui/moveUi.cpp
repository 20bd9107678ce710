#include "ui/moveUi.hpp"

#include "ui/buttonX.hpp"

using namespace platform;

const ClassInfo& moveUi::info()
{
    static const ClassInfo info = ClassBuilder<moveUi>("moveUi")
                                      .field("endpo", &moveUi::endpo)
                                      .field("endposi", &moveUi::endposi)
                                      .field("breakk", &moveUi::breakk)
                                      .field("x", &moveUi::x)
                                      .field("y", &moveUi::y)
                                      .field("limitY", &moveUi::limitY)
                                      .field("randomS", &moveUi::randomS)
                                      .field("randomE", &moveUi::randomE)
                                      .field("stop", &moveUi::stop)
                                      .operation("rstNgo", &moveUi::rstNgo)
                                      .sequence("go", &moveUi::go)
                                      .build();
    return info;
}

// The story panel's opening calls rstNgo before this first frame: that go
// is the one, or two would add their steps together.
void moveUi::onStart()
{
    if (!isSequenceRunning("go")) startSequence(go(), "go");
}

Sequence moveUi::go()
{
    for (;;) {
        if (stop || object().localPosition().y >= stopY) co_return;
        const float step = world().time().timeScale() * world().time().deltaTime();
        const Vec3 at = object().localPosition();
        object().setLocalPosition({at.x + x * step, at.y + y * step, at.z});
        if (endpo && object().localPosition().x > endposi) {
            if (auto button = world().find<buttonX>("stfBg", expect(*this))) button->disActive();
        }
        co_await nextFrame();
    }
}

// A go still running would add its own steps to the new one's and the text
// would drift twice as fast, so the restart replaces it.
void moveUi::rstNgo()
{
    stopSequence("go");
    object().setLocalPosition(startPosition);
    startSequence(go(), "go");
}
