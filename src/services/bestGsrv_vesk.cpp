/*
 * Signs a new player in and passes scores and achievements on to the game-services platform under
 * its own ids. Callers name what to post: score values are read from eventCon at the time of the
 * call, while achievement keys go through a lookup table. Both reporting paths end early while
 * signed out or during an assisted run. A sign-in is answered later, and until then
 * mWaitingForAuth keeps this behaviour from starting another.
 */
#include "services/bestGsrv_vesk.hpp"

#include "core/TitleScreen.hpp"
#include "core/eventCon.hpp"
#include "platform/anim/Animator.hpp"
#include "services/GameServiceIds.hpp"
#include "services/SignIn.hpp"

#include <map>
#include <string_view>

using namespace platform;

namespace {

const std::map<std::string_view, const char*>& achievementIds()
{
    namespace ids = tamrel::veskelin;
    // The number in a key such as "3stars" counts stages, so that key selects
    // achievement_5stars_in_3stages. The keys are views of string literals, which outlive the
    // table.
    static const std::map<std::string_view, const char*> table = {
        {"baby", ids::achievement_baby_runner},         {"teen", ids::achievement_teen_runner},
        {"happy", ids::achievement_happy_runner},       {"serious", ids::achievement_serious_runner},
        {"raising", ids::achievement_raising_runner},   {"3stars", ids::achievement_5stars_in_3stages},
        {"5stars", ids::achievement_5stars_in_5stages}, {"7stars", ids::achievement_5stars_in_7stages},
        {"10stars", ids::achievement_5stars_in_10stages}, {"12stars", ids::achievement_5stars_in_12stages},
    };
    return table;
}

} // namespace

const ClassInfo& bestGsrv_vesk::info()
{
    static const ClassInfo info = ClassBuilder<bestGsrv_vesk>("bestGsrv_vesk")
                                      .field("score", &bestGsrv_vesk::score)
                                      .field("previousScore", &bestGsrv_vesk::previousScore)
                                      .field("scorEE", &bestGsrv_vesk::scorEE)
                                      .field("scoreSound", &bestGsrv_vesk::scoreSound)
                                      .field("mStatusText", &bestGsrv_vesk::mStatusText)
                                      .field("mWaitingForAuth", &bestGsrv_vesk::mWaitingForAuth)
                                      .field("Bwave", &bestGsrv_vesk::Bwave)
                                      .field("Wgap", &bestGsrv_vesk::Wgap)
                                      .field("Sgap", &bestGsrv_vesk::Sgap)
                                      .field("Algap", &bestGsrv_vesk::Algap)
                                      .field("ps", &bestGsrv_vesk::ps)
                                      .field("psemit", &bestGsrv_vesk::psemit)
                                      .field("regck", &bestGsrv_vesk::regck)
                                      .field("eftS", &bestGsrv_vesk::eftS)
                                      .operation("reggsrv", &bestGsrv_vesk::reggsrv)
                                      .operation("achiever", &bestGsrv_vesk::achiever)
                                      .build();
    return info;
}

void bestGsrv_vesk::onCreate()
{
    const eventCon* state = eventCon::instance();
    // A missing eventCon counts as a new player, so the sign-in still starts.
    if ((state && state->playTotalCount > 1) || game_services::signedIn()) return;
    game_services::activate();
    if (!mWaitingForAuth) game_services::signIn(*this);
}

bool bestGsrv_vesk::keptLocal(const std::string& what) const
{
    const eventCon* state = eventCon::instance();
    if (!state || !state->assisted) return false;
    logLine("game services: " + what + " of an assisted run stays local");
    return true;
}

void bestGsrv_vesk::reggsrv(std::string name)
{
    // These checks come before the sign-in, so an assisted run does not start one. With "ngsrv" in
    // the world the second check is not evaluated and writes no log line.
    if (world().find("ngsrv") || keptLocal("the score \"" + name + "\"")) return;
    if (title_screen::shown(world()) && regck <= 1) {
        if (!game_services::signedIn()) {
            game_services::activate();
            // Returns before regck is raised, so calls made while an answer is pending do not use
            // up an attempt.
            if (mWaitingForAuth) return;
            game_services::signIn(*this);
        }
        // On the title regck goes 0, 1, 2, and at 2 this block is skipped. A call made while
        // already signed in counts as well.
        regck += 1;
    }
    // The answer to a sign-in comes in a later frame, so the call that starts one stops here
    // without posting; the score needs another call after the answer.
    if (!game_services::signedIn()) return;
    const eventCon* state = eventCon::instance();
    // Not null here: signedIn() has just returned true, which it does only with a platform.
    GameServices* services = game_services::platformOrNull();
    if (state && name == "bscore") {
        services->reportScore(state->Bscore, tamrel::veskelin::leaderboard_runners_high,
                              [](bool) { logLine("리더보드등록 최고점수"); });
    } else if (state && name == "mara") {
        services->reportScore(state->km, tamrel::veskelin::leaderboard_long_runner,
                              [](bool) { logLine("리더보드등록 롱러너"); });
    }
    // The leaderboard button is part of the title, so a score posted during a run lights nothing.
    if (auto highlight = world().find<Animator>("leaderb")) highlight->setEnabled(true);
}

void bestGsrv_vesk::achiever(std::string ach)
{
    if (!game_services::signedIn() || keptLocal("the achievement \"" + ach + "\"")) return;
    const auto& ids = achievementIds();
    // An unknown key is not an error; nothing is posted for it.
    if (auto found = ids.find(ach); found != ids.end()) {
        game_services::platformOrNull()->reportProgress(found->second, 100.0, {});
    }
    if (eventCon* state = eventCon::instance()) state->achOk = 1;
}
