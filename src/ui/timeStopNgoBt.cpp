/*
 * Holds the time scale at 0 from enable to disable; orgT carries the scale to restore from one
 * hook to the other.
 */
#include "ui/timeStopNgoBt.hpp"

#include "core/eventCon.hpp"

using namespace platform;

const ClassInfo& timeStopNgoBt::info()
{
    static const ClassInfo info = ClassBuilder<timeStopNgoBt>("timeStopNgoBt").fields().build();
    return info;
}

void timeStopNgoBt::onEnable()
{
    if (const eventCon* state = eventCon::instance()) orgT = state->currentT;
    world().time().setTimeScale(0);
}

void timeStopNgoBt::onDisable() { world().time().setTimeScale(orgT); }
