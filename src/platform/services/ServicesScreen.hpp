#pragma once
// The full-screen shade of an in-game services screen (leaderboards or
// achievements): a press anywhere on it closes the screen, its parent canvas.

#include "platform/scene/Behaviour.hpp"

namespace platform {

class ServicesScreen : public Behaviour {
public:
    static const ClassInfo& info();
    const ClassInfo& classInfo() const override { return info(); }

    void close();
    void onPointerUp() override { close(); }
};

} // namespace platform
