#pragma once
// The version label of the title: before its first frame its Text shows
// "ver " followed by the application's version string.

#include "platform/Engine.hpp"

class version : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    void onStart() override;
};
