#pragma once
// A pop-up text (a UI Text or a WorldText) that blinks once before its first
// frame: grey and white for one frame each, three times, ending white.

#include "platform/Engine.hpp"

class scoreTxt : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr int blinks = 3;

    platform::Sequence blink();

    void onStart() override;

private:
    void tint(platform::Color color);
};
