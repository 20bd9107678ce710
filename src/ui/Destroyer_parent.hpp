#pragma once
// The destroyer of effects that take their parent with them (bombs of the bug
// battle among them): every destruction waits awakeDestroyDelay seconds of
// game time (not scaled); hides happen at once. No hooks.

#include "platform/Engine.hpp"

#include <string>

class Destroyer_parent : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(Destroyer_parent)
    VESKELIN_FIELD(bool, destroyOnAwake, false)  // held for the scene only
    VESKELIN_FIELD(float, awakeDestroyDelay, 0)  // seconds of game time before every destruction
    VESKELIN_FIELD(bool, findChild, false)    // held for the scene only
    VESKELIN_FIELD(std::string, namedChild)
    VESKELIN_FIELD(std::string, destroyType)  // held for the scene only
    VESKELIN_FIELD(bool, dontDelBugBang, false)  // DestroyObjectParent does nothing

    void DestroyChildObject();
    void DisableChildObject();
    void DestroyObjectRoot();
    void DestroyObjectParent();
    void DestroyObject();
    void DisableParentObject();
};
