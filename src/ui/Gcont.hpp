#pragma once
// The scene's UI closer: hides every object tagged "ui" at once.
//
// Hooks:
//   onCreate  becomes the instance (the newest Gcont created); a destroyed
//             instance is forgotten, so instance() is then nullptr

#include "platform/Engine.hpp"

class Gcont : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr const char* uiTag = "ui";

    static Gcont* instance() { return _instance.get(); }

    void onCreate() override { _instance = ref<Gcont>(); }

    // Hides every shown object tagged "ui".
    void closeAui();

private:
    static platform::Ref<Gcont> _instance;
};
