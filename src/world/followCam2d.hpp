#pragma once
// A marker behaviour that scenes put on 2D follow cameras; it has no fields
// and does nothing.

#include "platform/Engine.hpp"

class followCam2d : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }
};
