#pragma once
// A drifting piece of scenery (a cloud): it takes a random size change and a
// drift speed, moves along its own x axis every frame, and when its trigger
// meets "endCloud" (or an object named like colObj) it comes back at the
// marker "cloudrightE" with a fresh size and speed, or is destroyed (endCre).
//
// Hooks:
//   onCreate        orsize (the local scale) and the x of "cloudrightE"
//   onStart         the set-up: the random draws and the scale
//   update          moves by ranspx x frame delta (game time) along its own x
//   onTriggerBegin  "endCloud"/colObj: recycle after 0 to 1 game seconds;
//                   "delNcreGround": 120 units up, at z 20, set up again
// With ranpo, every recycle also re-runs the randomPositionBjp placement on
// the same object.
//
// Random floats are drawn from the world's generator, both bounds included.

#include "platform/Engine.hpp"

class ranScaleNgo : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(ranScaleNgo)
    VESKELIN_FIELD(float, ranxS, 0)
    VESKELIN_FIELD(float, ranxE, 0)
    VESKELIN_FIELD(float, ranyS, 0)
    VESKELIN_FIELD(float, ranyE, 0)
    VESKELIN_FIELD(float, ranzS, 0)
    VESKELIN_FIELD(float, ranzE, 0)
    // the scale change in use
    VESKELIN_FIELD(float, ranx, 0)
    VESKELIN_FIELD(float, rany, 0)
    VESKELIN_FIELD(float, ranz, 0)
    // drift speed range, units per game second
    VESKELIN_FIELD(float, ranspxS, 0)
    VESKELIN_FIELD(float, ranspxE, 0)
    // drawn; nothing moves along y
    VESKELIN_FIELD(float, ranspyS, 0)
    VESKELIN_FIELD(float, ranspyE, 0)
    // drawn; nothing moves along z
    VESKELIN_FIELD(float, ranspzS, 0)
    VESKELIN_FIELD(float, ranspzE, 0)
    VESKELIN_FIELD(float, ranspx, 0)
    VESKELIN_FIELD(float, ranspy, 0)
    VESKELIN_FIELD(float, ranspz, 0)
    VESKELIN_FIELD(bool, ranpo, false)   // re-run the randomPositionBjp placement on recycle
    VESKELIN_FIELD(bool, ransp, false)   // random speeds; otherwise each speed is its range's end minus start
    VESKELIN_FIELD(bool, ransize, true)  // random scale change
    VESKELIN_FIELD(platform::Vec3, orsize)
    VESKELIN_FIELD(bool, endCre, false)  // destroy instead of recycling
    VESKELIN_FIELD(float, cloudrightE, 0)
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, colObj)  // its name also ends the drift
    VESKELIN_FIELD(float, moredist, 0)   // re-entry this far right of "cloudrightE"

    // The random draws and the scale orsize + (ranx, rany, ranz).
    void setUp();
    // Waits 0 to 1 game seconds, then destroys (endCre) or re-enters on the right.
    platform::Sequence recycle();

    void onCreate() override;
    void onStart() override;
    void update() override;
    void onTriggerBegin(const platform::Contact2D& contact) override;

private:
    bool endsDrift(const platform::SceneObject& other) const;
    void replaceRandomly();
};
