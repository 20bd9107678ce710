#pragma once
// Signs the player in to the game-services platform when its scene is made,
// unless the scene holds an object "ngsrv" (no game services here).
//
// Hooks:
//   onCreate  the sign-in

#include "platform/Engine.hpp"

#include <string>

class gsrvloader : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(gsrvloader)
    VESKELIN_FIELD(std::string, mStatusText, "Ready.")  // last sign-in status
    VESKELIN_FIELD(bool, mWaitingForAuth, false)  // a sign-in started here has not answered yet

    void onCreate() override;
};
