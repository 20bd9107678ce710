#pragma once
// Takes its object out of its parent before the first frame, keeping its
// world placement (a part that must stay behind when its holder moves on).

#include "platform/Engine.hpp"

class outFromParent : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    void onStart() override;
};
