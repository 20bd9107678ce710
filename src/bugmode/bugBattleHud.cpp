/*
 * Rewrites the score and wave labels every frame from the Score and the shared game state, storing
 * nothing itself.
 */
#include "bugmode/bugBattleHud.hpp"

#include "world/CountedText.hpp"
#include "core/eventCon.hpp"
#include "world/SceneText.hpp"
#include "world/Score.hpp"

using namespace platform;

const ClassInfo& bugBattleHud::info()
{
    static const ClassInfo info = ClassBuilder<bugBattleHud>("bugBattleHud")
                                      .fields()
                                      .build();
    return info;
}

void bugBattleHud::update()
{
    const Score* score = points.get();
    world_text::setTextOf(scoreLabel.get(), counted_text::counted("^bug_score", score ? score->score : 0));
    const eventCon* state = eventCon::instance();
    // wavei counts from 0, so 4 shows as wave 5; without a game state the label shows wave 1.
    world_text::setTextOf(waveLabel.get(), counted_text::counted("^bug_wave", (state ? state->wavei : 0) + 1));
}
