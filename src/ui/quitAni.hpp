#pragma once
// The end of a one-off animation, called by its last animation event.

#include "platform/Engine.hpp"

class quitAni : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(quitAni)
    VESKELIN_FIELD(bool, delCheck, false)  // destroy the object rather than stop its animator

    // Destroys the own object (delCheck) or disables its animator.
    void quitani();
};
