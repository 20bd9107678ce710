#pragma once
// The "Button" component of scene files (UiButton in C++, beside input's Button).
// A UI button. The UiSystem fires it on release, when the press began over it
// and ends over it, and only while it is interactable; then its click sound
// plays (through UiSystem's click sound player; "" for none) and each onClick
// binding is called in order. A press over a button that is not interactable
// still lands on the UI, never on the world.

#include "platform/scene/Behaviour.hpp"
#include "platform/ui/ButtonBinding.hpp"

#include <string>
#include <vector>

namespace platform {

class UiButton : public Behaviour {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(UiButton)
    VESKELIN_FIELD(bool, interactable, true)
    VESKELIN_FIELD(std::vector<ButtonBinding>, onClick)
    VESKELIN_FIELD(std::string, clickSound, "bt1")

    // What a release over the button does; nothing when it is not
    // interactable. Scripts may call it as the operation "click".
    void click();
};

} // namespace platform
