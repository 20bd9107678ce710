#pragma once
// Wipes the settings store (a debug button of the scene).

#include "platform/Engine.hpp"

class restePpf : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    // Deletes every key; the file follows at the next flush.
    void resetpp();
};
