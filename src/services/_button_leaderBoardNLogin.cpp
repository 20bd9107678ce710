/*
 * Turns a press on the leaderboard or achievements button into the matching platform screen. With
 * someone signed in, the release opens the screen at once; otherwise it starts a sign-in whose
 * answer opens the screen from a callback in a later frame. The object's name alone decides which
 * screen both paths show.
 */
#include "services/_button_leaderBoardNLogin.hpp"

#include "core/eventCon.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/UiImage.hpp"
#include "services/SignIn.hpp"

using namespace platform;

const ClassInfo& _button_leaderBoardNLogin::info()
{
    static const ClassInfo info = ClassBuilder<_button_leaderBoardNLogin>("_button_leaderBoardNLogin")
                                      .fields()
                                      .build();
    return info;
}

void _button_leaderBoardNLogin::onPointerDown()
{
    if (auto* image = object().get<UiImage>()) image->setSprite(_paused);
}

void _button_leaderBoardNLogin::showScreen() const
{
    GameServices* services = game_services::platformOrNull();
    if (!services) return;
    if (object().name() == "leaderboard") {
        services->showLeaderboards();
    } else {
        services->showAchievements();
    }
}

void _button_leaderBoardNLogin::onPointerUp()
{
    if (auto* source = object().root().get<AudioSource>()) source->playOneShot(click2);
    if (game_services::signedIn()) {
        showScreen();
        if (object().name() != "leaderboard") {
            // Clears the mark that bestGsrv_vesk::achiever sets, now that the player has opened
            // the achievements.
            if (eventCon* state = eventCon::instance()) state->achOk = 0;
        }
    } else {
        game_services::signIn<_button_leaderBoardNLogin>(*this, [](_button_leaderBoardNLogin& button, bool succeeded) {
            if (succeeded) button.showScreen();
        });
    }
    // Runs whatever the sign-in does, so the highlight goes out even when no screen opens.
    SceneObject* parent = object().parent();
    if (auto* highlight = parent ? parent->get<Animator>() : nullptr; highlight && highlight->isActiveAndEnabled()) {
        highlight->setEnabled(false);
    }
}
