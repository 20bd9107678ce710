#pragma once
// The main scene's start-up settings, on the scene object "starter".
//
// Hooks:
//   onCreate  cvs = "Canvas"; the screen never dims; 50 frames per second;
//             the fog colour takes the ambient colour (the fog's alpha kept);
//             the bgm on "bgm" gets titlee and begins playAu (title music)
//   onStart   time scale and eventCon.currentT = ts; with no run ever played
//             (eventCon.playTotalCount 0) or the opening story not yet seen
//             ("stry" 0), "title" is hidden, the child "story_full" of cvs
//             shown and "stry" = 1; otherwise the child "title" of cvs is
//             shown unless a "title" is already active
//   onApplicationQuit, onApplicationPause (either way)
//             the screen may dim as the system likes; frame rate back to
//             the platform's default
//   onApplicationFocus (either way)
//             the screen never dims; 50 frames per second
// Like every time-scale change, ts takes effect in the next frame.

#include "platform/Engine.hpp"

#include <string>

class starter_vesk : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    static constexpr int frameRate = 50;
    static constexpr int platformFrameRate = -1;  // as the display allows
    static constexpr const char* storySeenKey = "stry";

    starter_vesk();

    float ts = 20;     // the game's base time scale
    std::string time;  // the day this object was made, "YYYY-MM-DD"; nothing reads it
    platform::Ref<platform::SceneObject> cvs;  // the UI root "Canvas"

    void onCreate() override;
    void onStart() override;
    void onApplicationQuit() override { handBack(); }
    void onApplicationPause(bool) override { handBack(); }
    void onApplicationFocus(bool) override { keepAwake(); }

private:
    void keepAwake();
    void handBack();
    void startTitleMusic();
    void showOpening();
    // The child of cvs shown, when both are there.
    void showOnCanvas(std::string_view child) const;
};
