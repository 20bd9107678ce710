#pragma once
// A pick-up of the course out of sight while the title shows, so that the
// course running behind the title never slides coins and flowers under the
// logo and the buttons; the run shows it again. Only its look changes: the
// course, its chances and its colliders stay as they are.
//
// Hooks:
//   update  the object's SpriteRenderer is shown exactly when no "title" is active

#include "platform/Engine.hpp"

class hiddenOnTitle : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    void update() override;
};
