#pragma once
// Stops game time while its panel is shown.
//
// Hooks:
//   onEnable   orgT = eventCon.currentT (the base time scale of play, not the
//              scale of the moment); the time scale becomes 0
//   onDisable  the time scale becomes orgT (also when the panel is hidden or destroyed)

#include "platform/Engine.hpp"

class timeStopNgoBt : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(timeStopNgoBt)
    VESKELIN_FIELD(float, orgT, 0)  // the time scale to restore

    void onEnable() override;
    void onDisable() override;
};
