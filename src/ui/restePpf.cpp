#include "ui/restePpf.hpp"

#include "core/eventCon.hpp"

using namespace platform;

const ClassInfo& restePpf::info()
{
    static const ClassInfo info = ClassBuilder<restePpf>("restePpf").operation("resetpp", &restePpf::resetpp).build();
    return info;
}

// The game state holds the progress it loaded; it reloads it from the empty
// store, or its next save would write the old values back.
void restePpf::resetpp()
{
    world().store().deleteAll();
    if (eventCon* state = eventCon::instance()) state->loadProgress();
}
