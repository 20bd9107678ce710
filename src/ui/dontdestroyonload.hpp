#pragma once
// Marks its object, when created, to survive scene loads.

#include "platform/Engine.hpp"

class dontdestroyonload : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    void onCreate() override { world().dontDestroyOnLoad(object()); }
};
