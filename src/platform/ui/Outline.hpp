#pragma once
// Draws an outline around the glyphs of the Text on the same object while this
// behaviour is enabled. width is in canvas pixels (scaled with the canvas, at
// least one screen pixel).

#include "platform/scene/Behaviour.hpp"

namespace platform {

class Outline : public Behaviour {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(Outline)
    VESKELIN_FIELD(Color, color, 0, 0, 0, 1)
    VESKELIN_FIELD(float, width, 2)
};

} // namespace platform
