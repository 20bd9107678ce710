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

    bool readyOb = false;    // hide while the player stands below altitudeNb
    int altitudeNb = 0;
    float randomrateAlti3 = -10;  // read by nothing
    int randomrate3ran = 3;       // odds above band 2
    float randomrateAlti2 = -10;  // top of band 2
    int randomrate2ran = 4;
    float randomrateAlti1 = -10;  // top of band 1
    int randomrate1ran = 5;
    bool randomMotion = false;
    float alti = 0;               // the player's y when this object was created
    platform::Vec3 orpo{};        // where it stood when it hid itself
    platform::Vec3 cloudrightE{};
    int ooo = 0;
    float xs = -3, xe = 3;
    float ys = -3, ye = 3;
    float zs = -3, ze = 3;
    bool RandomPosi = false;      // place at "cloudrightE" plus the offset
    float pp = 0;                 // centre x of the sway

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
