#pragma once
// Scenery that shows only by chance. When created it reads how high the
// player stands and keeps itself by odds that depend on that height (one in
// randomrate3ran above band 2, and so on); kept scenery is placed before its
// first frame: around its own position when named "hill12", at the marker
// "cloudrightE" plus a random offset with RandomPosi, or left where it is.
// With randomMotion it then sways 4 units right and back for ever.
//
// Hooks:
//   onCreate  the marker, the player's height, readyOb and the odds
//             (a hidden object never runs its placement)
//   onStart   placement()
// Random numbers come from the world's generator: the odds are an integer
// from [0, odds), the offsets floats with both bounds included.

#include "platform/Engine.hpp"

class randomPositionBjp : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr float swayReach = 4;       // units each side of pp
    static constexpr float swayStep = 0.05f;    // units per frame, along own x and z
    static constexpr double swayRest = 2;       // game seconds at each end

    VESKELIN_FIELDS(randomPositionBjp)
    VESKELIN_FIELD(bool, readyOb, false)     // hide while the player stands below altitudeNb
    VESKELIN_FIELD(int, altitudeNb, 0)
    VESKELIN_FIELD(float, randomrateAlti3, -10)  // read by nothing
    VESKELIN_FIELD(int, randomrate3ran, 3)   // odds above band 2
    VESKELIN_FIELD(float, randomrateAlti2, -10)  // top of band 2
    VESKELIN_FIELD(int, randomrate2ran, 4)
    VESKELIN_FIELD(float, randomrateAlti1, -10)  // top of band 1
    VESKELIN_FIELD(int, randomrate1ran, 5)
    VESKELIN_FIELD(bool, randomMotion, false)
    VESKELIN_FIELD(float, alti, 0)           // the player's y when this object was created
    VESKELIN_FIELD(platform::Vec3, orpo)     // where it stood when it hid itself
    VESKELIN_FIELD(platform::Vec3, cloudrightE)
    VESKELIN_FIELD(int, ooo, 0)
    VESKELIN_FIELD(float, xs, -3)
    VESKELIN_FIELD(float, xe, 3)
    VESKELIN_FIELD(float, ys, -3)
    VESKELIN_FIELD(float, ye, 3)
    VESKELIN_FIELD(float, zs, -3)
    VESKELIN_FIELD(float, ze, 3)
    VESKELIN_FIELD(bool, RandomPosi, false)  // place at "cloudrightE" plus the offset
    VESKELIN_FIELD(float, pp, 0)             // centre x of the sway

    // Draws the offset (x, y, z, always all three), moves the object and
    // (re)starts the sway. ranScaleNgo calls it again on every recycle.
    void placement();
    // The endless sway around pp: right while x <= pp + 4, rest 2 game
    // seconds, left while x >= pp - 4, rest, again; one step per frame.
    platform::Sequence sway();

    void onCreate() override;
    void onStart() override;

private:
    int oddsAt(float height) const;
    // Along the object's own x and z.
    void swayBy(float along);
};
