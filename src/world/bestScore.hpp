#pragma once
// A title label: "bestAlti" shows the best altitude, any other the best score,
// in the player's language and coloured by the game mode ("surv", "wtf",
// "wth"; other modes keep the scene colour). Set before its first frame and
// again whenever the label is shown, so a title that comes back after a run
// shows the best that run set.

#include "platform/Engine.hpp"

#include <string>

class bestScore : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    // A whole number with thousands separators and no decimals ("N0").
    static std::string formatN0(double value);

    void onEnable() override { show(); }
    void onStart() override { show(); }

private:
    void show();
};
