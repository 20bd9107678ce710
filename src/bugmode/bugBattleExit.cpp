/*
 * Polls two buttons every frame and loads the scene named in `scene` when either goes down.
 * Without an input subsystem nothing is polled, but leave still works as a registered operation.
 */
#include "bugmode/bugBattleExit.hpp"

#include "platform/input/InputSystem.hpp"

using namespace platform;

const ClassInfo& bugBattleExit::info()
{
    static const ClassInfo info = ClassBuilder<bugBattleExit>("bugBattleExit")
                                      .fields()
                                      .operation("leave", &bugBattleExit::leave)
                                      .build();
    return info;
}

void bugBattleExit::update()
{
    auto* input = world().subsystem<InputSystem>();
    if (input && (input->getButtonDown("back") || input->getButtonDown("menu"))) leave();
}

void bugBattleExit::leave() { world().loadScene(scene); }
