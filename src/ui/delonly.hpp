#pragma once
// A marker the scene puts on objects; it has no fields and does nothing.

#include "platform/Engine.hpp"

class delonly : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }
};
