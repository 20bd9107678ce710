#pragma once
// The way out of the bug battle: the back key (or the gamepad's menu key) and
// the battle's back button load the main scene again. The game state carries
// over, as it did on the way in.
//
// Hooks:
//   update  the back or menu key leaves

#include "platform/Engine.hpp"

#include <string>

class bugBattleExit : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(bugBattleExit)
    VESKELIN_FIELD(std::string, scene, "veskelin")  // the scene to go back to

    void update() override;
    void leave();
};
