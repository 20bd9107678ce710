#pragma once
// The title image in the player's language: before its first frame and
// whenever it is shown again, with eventCon.loclang "ko" the child
// "titleMyungK" is shown and "titleMyungE" hidden; with any other code (or no
// game state) the other way round. A language chosen in the settings menu
// shows at once through show() on the images that are shown; one hidden with
// the title (settings opened from a paused run) follows when the title comes
// back.

#include "platform/Engine.hpp"

class titleImg_lang : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    void onEnable() override { show(); }
    // The game state may be made after this image's first enable.
    void onStart() override { show(); }
    // Shows the image of eventCon.loclang now (the settings menu changes it).
    void show();
};
