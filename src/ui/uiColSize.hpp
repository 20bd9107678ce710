#pragma once
// Sizes the 2D box collider of a UI element to its rectangle, so that a
// pointer or a body meets the element where it is drawn.
//
// Hooks:
//   onStart  the BoxCollider2D's size = the RectTransform's size (canvas units)

#include "platform/Engine.hpp"

class uiColSize : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    void onStart() override;
};
