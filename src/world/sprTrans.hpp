#pragma once
// The spring flight of the player, on "playerCube" beside MoveByPad: a
// straight line at spd units per second of game time, moved every frame
// along the player's own axes (the world axes while it is not rotated). A
// launcher starts it with sprgo; it ends with sprgo("0", 0), a timed end
// (zttStop), or when another behaviour sets x and y to 0 (a landing, a head
// bump, a launcher).
//
// Hooks:
//   onCreate  orGravity = the body's gravity scale; fc = the child "fcheck"'s speed controller
//   update    the flight step, while x or y is not 0

#include "platform/Engine.hpp"

#include <string>

class fcheck;
class MoveByPad;
namespace platform {
class Body2D;
}

class sprTrans : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(sprTrans)
    VESKELIN_FIELD(float, spd, 0)              // speed of the current flight
    VESKELIN_FIELD(float, stm, 0)              // not read
    VESKELIN_FIELD(float, flyTime, 2)          // a duration for stop; stop takes its own argument
    VESKELIN_FIELD(float, x, 0)                // horizontal flight velocity, units per game second
    VESKELIN_FIELD(float, y, 0)                // vertical flight velocity
    VESKELIN_FIELD(float, orGravity, 0)        // the body's gravity scale when set up
    VESKELIN_FIELD(platform::Ref<fcheck>, fc)  // the speed controller on "fcheck"
    VESKELIN_FIELD(float, stt, 0)              // game seconds until a timed flight end
    VESKELIN_FIELD(bool, flyy, false)          // not read

    // Starts, changes or ends a flight: "l", "r", "u", "d" at speed sp, "0"
    // stops (and restores gravity when it was switched off); any other text
    // keeps x and y. "u" and "d" turn the character upright or head-down and
    // pull it that way (MoveByPad::flipp). The body always stops.
    void sprgo(const std::string& dr, float sp);
    // Ends the flight after t real seconds (taken at today's time scale).
    void zttStop(float t);

    // Timed sequences (game time).
    platform::Sequence zttstopp();
    // After `seconds` x time scale, gravity from orGravity, pulling against the
    // flight (or, without a vertical flight, toward the character's feet).
    platform::Sequence stop(float seconds);

    void onCreate() override;
    void update() override;

private:
    platform::Body2D* body() const;
    MoveByPad* controller() const;
};
