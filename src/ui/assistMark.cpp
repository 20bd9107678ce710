#include "ui/assistMark.hpp"

#include "core/eventCon.hpp"

using namespace platform;

const ClassInfo& assistMark::info()
{
    static const ClassInfo info = ClassBuilder<assistMark>("assistMark").build();
    return info;
}

void assistMark::onEnable()
{
    const eventCon* state = eventCon::instance();
    if (SceneObject* label = object().findChild("label")) label->setActive(state && state->assisted);
}
