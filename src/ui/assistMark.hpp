#pragma once
// The "Assisted" mark on the result screen: whenever its object is shown, its
// child "label" shows only if the run was played with an assist (eventCon.assisted).

#include "platform/Engine.hpp"

class assistMark : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    void onEnable() override;
};
