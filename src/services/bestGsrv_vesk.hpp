#pragma once
// On "starter": signs a new player in to the game-services platform and posts
// the best values and achievements the other parts of the game report. Every
// report is fire-and-forget; nothing happens while signed out, nor for a run
// played with an assist (eventCon.assisted), which stays the player's own.
//
// Hooks:
//   onCreate  signs in, unless two or more runs were played or someone is signed in

#include "platform/Engine.hpp"
#include "platform/audio/SoundClip.hpp"
#include "platform/fx/ParticleSystem.hpp"
#include "world/Score.hpp"

#include <string>

class bestGsrv_vesk : public platform::Behaviour {
public:
    static const platform::ClassInfo& info();
    const platform::ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(bestGsrv_vesk)
    VESKELIN_FIELD(platform::Ref<Score>, score)  // not read
    VESKELIN_FIELD(int, previousScore, 0)  // not read
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, scorEE)  // not read
    VESKELIN_FIELD(platform::Asset<platform::SoundClip>, scoreSound)  // not read
    VESKELIN_FIELD(std::string, mStatusText, "Ready.")  // last sign-in status
    VESKELIN_FIELD(bool, mWaitingForAuth, false)  // a sign-in started here has not answered yet
    VESKELIN_FIELD(int, Bwave, 0)          // not read
    VESKELIN_FIELD(int, Wgap, 0)           // not read
    VESKELIN_FIELD(int, Sgap, 0)           // not read
    VESKELIN_FIELD(float, Algap, 0)        // not read
    VESKELIN_FIELD(platform::Ref<platform::ParticleSystem>, ps)  // not read
    VESKELIN_FIELD(bool, psemit, false)    // stands in for a particle system's emission settings; not read
    VESKELIN_FIELD(int, regck, 0)          // sign-ins started by reggsrv on the title
    VESKELIN_FIELD(platform::Ref<platform::SceneObject>, eftS)  // not read

    void onCreate() override;

    // Posts the leaderboard value of "bscore" (the best score) or "mara" (the
    // long run, in hundreds); on the title it first signs in, twice at most.
    void reggsrv(std::string name);
    // Unlocks an achievement by its key and marks eventCon.achOk.
    void achiever(std::string ach);

private:
    // While eventCon.assisted, nothing is posted (one log line per report).
    bool keptLocal(const std::string& what) const;
};
