#pragma once
// The title's leaderboard button (object named "leaderboard") or achievements
// button (any other name): it opens the platform's screen, signing in first
// when needed, and puts out its parent's highlight.
//
// Hooks:
//   onPointerDown  the button shows _paused from now on
//   onPointerUp    the click sound, the screen (or a sign-in), the highlight off

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/render/SpriteAsset.hpp"

#include <string>

class _button_leaderBoardNLogin : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(_button_leaderBoardNLogin)
    VESKELIN_FIELD(platform::Asset<platform::SpriteAsset>, _pause)  // not read
    VESKELIN_FIELD(platform::Asset<platform::SpriteAsset>, _paused)  // shown from the first press on
    VESKELIN_FIELD(bool, paused, false)  // not read
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, click2)  // click
    VESKELIN_FIELD(std::string, mStatusText, "Ready.")  // last sign-in status
    VESKELIN_FIELD(bool, mWaitingForAuth, false)  // a sign-in started here has not answered yet

    void onPointerDown() override;
    void onPointerUp() override;

private:
    // The leaderboards for "leaderboard", the achievements otherwise.
    void showScreen() const;
};
