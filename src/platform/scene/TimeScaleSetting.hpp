#pragma once
// Sets the world's time scale from a scene: `timeScale` is applied before the
// component's first frame, and `apply` sets another scale by name (scripts,
// buttons). Like any time-scale change it takes effect in the next frame.

#include "platform/scene/Behaviour.hpp"

namespace platform {

class TimeScaleSetting : public Behaviour {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(TimeScaleSetting)
    VESKELIN_FIELD(float, timeScale, 1)  // 0 or more; negative values count as 0

    void apply(float scale);

    void onStart() override { apply(timeScale); }
};

} // namespace platform
