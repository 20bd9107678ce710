/*
 * Sets the label's visibility afresh at each enabling, so a value from an earlier run does not
 * linger.
 */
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
    // Without a game state the label is hidden too.
    if (auto label = object().find("label", expect(*this))) label->setActive(state && state->assisted);
}
