#pragma once
// Recognises swipes and writes them to the log ("Right Swipe", "Left Swipe",
// "Up Swipe", "Down Swipe"); a right swipe also moves the object along its own
// x by the touch's screen x. A swipe must be longer than dragDistance pixels
// on one axis; a touch that ends without having moved is ignored.
//
// Positions are logical screen pixels with y up (the input's y-down position
// is turned over, so that "Up" is a finger moving up the screen).
//
// Hooks:
//   onCreate  an empty touchPositions
//   onStart   dragDistance = 20 % of the screen height, whole pixels
//   update    follows every current touch

#include "platform/Engine.hpp"

#include <vector>

class swipeInput : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(swipeInput)
    VESKELIN_FIELD(platform::Vec3, fp)  // first position of the swipe
    VESKELIN_FIELD(platform::Vec3, lp)  // last position
    VESKELIN_FIELD(float, dragDistance, 0)
    VESKELIN_FIELD(std::vector<platform::Vec3>, touchPositions)

    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    void swiped(float screenX);
};
