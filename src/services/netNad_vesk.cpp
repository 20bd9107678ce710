#include "services/netNad_vesk.hpp"

#include "core/eventCon.hpp"

using namespace platform;

const ClassInfo& netNad_vesk::info()
{
    static const ClassInfo info = ClassBuilder<netNad_vesk>("netNad_vesk")
                                      .field("videok", &netNad_vesk::videok)
                                      .field("htadd", &netNad_vesk::htadd)
                                      .field("zonename", &netNad_vesk::zonename)
                                      .operation("extHeart", &netNad_vesk::extHeart)
                                      .build();
    return info;
}

void netNad_vesk::extHeart()
{
    if (eventCon* state = eventCon::instance()) state->heartN += 1;
    SceneObject* canvas = world().find("Canvas");
    SceneObject* popup = htadd.get();
    if (!canvas || !popup) return;
    world().instantiate(*popup, {object().position(), object().rotation(), canvas});
}
