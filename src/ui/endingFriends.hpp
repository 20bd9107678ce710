#pragma once
// The friends the player has won, in a centred row on the ending: the children
// "0".."11" of its object are shown up to eventCon.minilang (clamped to the
// children there are) and spaced evenly around the row's centre.
//
// Hooks:
//   onEnable  shows and places the won friends

#include "platform/Engine.hpp"

class endingFriends : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(endingFriends)
    VESKELIN_FIELD(float, spacing, 96)  // canvas pixels between two friends' centres

    void onEnable() override;
};
