#pragma once
// Scenery that changes its size or spins once, before its first frame: it
// draws rx, ry, rz from [xs, xe], [ys, ye], [zs, ze] (always all three),
// adds (rx, rx, rx) to its local scale with ratioSizeR, (rx, ry, rz) with
// sizeR (both in this order when both are set), and with rotateR gives its
// own 2D body a torque impulse drawn from [rs, re] (newton-metre-seconds).
// With the default ranges rx and ry lie between -1.5 and 1 and rz is 1.

#include "platform/Engine.hpp"

class sizeNrotate : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(sizeNrotate)
    VESKELIN_FIELD(bool, sizeR, false)
    VESKELIN_FIELD(bool, ratioSizeR, false)
    VESKELIN_FIELD(bool, rotateR, false)
    VESKELIN_FIELD(float, xs, 1)
    VESKELIN_FIELD(float, xe, -1.5f)
    VESKELIN_FIELD(float, ys, 1)
    VESKELIN_FIELD(float, ye, -1.5f)
    VESKELIN_FIELD(float, zs, 1)
    VESKELIN_FIELD(float, ze, 1)
    VESKELIN_FIELD(float, rs, -10)
    VESKELIN_FIELD(float, re, 10)

    void onStart() override;
};
