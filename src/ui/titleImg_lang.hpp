#pragma once
// The title image in the player's language: before its first frame, with
// eventCon.loclang "ko" the child "titleMyungK" is shown and "titleMyungE"
// hidden; with any other code (or no game state) the other way round. A
// language chosen in the settings menu shows again through show().

#include "platform/Engine.hpp"

class titleImg_lang : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    void onStart() override { show(); }
    // Shows the image of eventCon.loclang now (the settings menu changes it).
    void show();
};
