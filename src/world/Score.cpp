/*
 * Runs the score count-ups and the result screen as sequences that take a step, wait and test
 * their goal again. scrup and itemScrup set previousScore and start dururuk, which chooses one of
 * two count-ups by comparing score with the best held in eventCon. rstp clears the result
 * counters, then starts rst and rstbar and gives out an achievement. When rst finishes it settles
 * the HUD's counter through settleCountUp. Since the object, the best and the screen can change
 * during a wait, the loops fetch shared state afresh instead of keeping it.
 */
#include "world/Score.hpp"

#include "core/TitleScreen.hpp"
#include "core/eventCon.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "world/CountedText.hpp"
#include "platform/math/Saturating.hpp"
#include "world/SceneText.hpp"
#include "services/bestGsrv_vesk.hpp"
#include "world/delNcre.hpp"

#include <array>

namespace {
constexpr float tickVolume = 0.5f;

// Score achievements come one per result screen, in this order only.
struct ScoreAchievement {
    int awardedBefore;  // eventCon.achScr
    int bestAbove;      // eventCon.Bscore must exceed it
    const char* key;
};
// The number of awards given is stored as achScr, so renumbering or inserting rows changes which
// award a saved count leads to next.
constexpr std::array<ScoreAchievement, 5> scoreLadder{{
    {0, 30, "baby"},
    {1, 150, "teen"},
    {2, 300, "happy"},
    {3, 500, "serious"},
    {4, 700, "raising"},
}};
} // namespace

const platform::ClassInfo& Score::info()
{
    static const platform::ClassInfo info = platform::ClassBuilder<Score>("Score")
                                                .field("score", &Score::score)
                                                .field("bCoin", &Score::bCoin)
                                                .field("previousScore", &Score::previousScore)
                                                .field("previousbCoin", &Score::previousbCoin)
                                                .field("previousAlti", &Score::previousAlti)
                                                .field("alti", &Score::alti)
                                                .field("p", &Score::p)
                                                .field("druk", &Score::druk)
                                                .field("aeft", &Score::aeft)
                                                .field("n", &Score::n)
                                                .field("hscr", &Score::hscr)
                                                .field("lang", &Score::lang)
                                                .field("bar", &Score::bar)
                                                .field("barscl", &Score::barscl)
                                                .field("i", &Score::i)
                                                .field("per", &Score::per)
                                                .field("dnc", &Score::dnc)
                                                .operation("scrup", &Score::scrup)
                                                .operation("itemScrup", &Score::itemScrup)
                                                .operation("rstp", &Score::rstp)
                                                .sequence("dururuk", &Score::dururuk)
                                                .sequence("rst", &Score::rst)
                                                .sequence("rstbar", &Score::rstbar)
                                                .build();
    return info;
}

void Score::onCreate()
{
    // The bug battle's counters have no course, so no end marker.
    if (auto marker = world().find<platform::SceneObject>("endOscr")) dnc = marker;
    // The bar belongs to the result screen; the HUD's counters have none.
    if (auto chBar = world().find<platform::SceneObject>("chBar")) bar = chBar;
    const auto* state = eventCon::instance();
    // The other objects carrying this class would take over the best-score label too without the
    // name test.
    if (object().name() == "score" && state) showText(counted_text::counted("^hud_best_score", state->Bscore));
}

void Score::scrup()
{
    // Taken before the points are added, so the count-up has a distance to cover: from 120 the
    // loop shows 120 to 129 and the closing text shows 130.
    previousScore = score;
    platform::addSaturating(score, chunkPoints);
    startSequence(dururuk(), "dururuk");
}

void Score::itemScrup()
{
    previousScore = score;
    startSequence(dururuk(), "dururuk");
}

platform::Sequence Score::dururuk()
{
    const auto* state = eventCon::instance();
    // A negative heart count means the run is over: the best is not raised then.
    if (state && state->Bscore < score && state->heartN >= 0) {
        co_await startSequence(bestCountUp());
    } else {
        co_await startSequence(plainCountUp());
    }
    // Both count-ups end by writing their own text, so a run abandoned for the title needs its
    // best-score label put back afterwards.
    if (title_screen::shown(world()) && eventCon::instance()) {
        showText(counted_text::counted("^hud_best_score", eventCon::instance()->Bscore));
    }
}

platform::Sequence Score::plainCountUp()
{
    while (previousScore < score && !title_screen::shown(world())) {
        tick();
        showText(counted_text::counted("^hud_score", previousScore));
        ++previousScore;
        co_await platform::waitGame(0.1);
        // Keeps the steps in separate frames even when a high time scale uses up the wait at once.
        co_await platform::nextFrame();
    }
    showText(counted_text::counted("^hud_score", score));
    // A run abandoned during the count-up is back on the title, where "score" is hidden.
    if (auto animator = world().find<platform::Animator>("score")) animator->setEnabled(false);
}

platform::Sequence Score::bestCountUp()
{
    while (previousScore < score) {
        tick();
        showText(counted_text::counted("^hud_best", previousScore));
        ++previousScore;
        // Raised to the whole score from the first step, not to the number shown, so the best does
        // not depend on this slow count reaching its end.
        if (auto* state = eventCon::instance()) state->raiseBest(score);
        co_await platform::waitGame(1.0);
        co_await platform::nextFrame();
    }
    // A run abandoned during the count-up resets the score to 0: the best stays.
    if (auto* state = eventCon::instance()) state->raiseBest(score);
    showText(counted_text::counted("^hud_best", score));
    // A run abandoned meanwhile is back on the title, whose best label rests.
    if (title_screen::shown(world())) co_return;
    // The counterpart of plainCountUp, which turns the same Animator off.
    if (auto animator = world().find<platform::Animator>("score", platform::expect(*this)); animator && !animator->enabled()) {
        animator->setEnabled(true);
    }
}

void Score::rstp()
{
    // The loops of rst and rstbar continue from these fields. Left at the previous result's
    // values, they would skip the count and the filling.
    n = 0;
    i = 0;
    startSequence(rst(), "rst");
    startSequence(rstbar(), "rstbar");
    awardScoreAchievement();
}

platform::Sequence Score::rst()
{
    if (auto highscore = world().find<platform::SceneObject>("highscore", platform::expect(*this))) hscr = highscore;
    while (eventCon::instance() && n < eventCon::instance()->Bscore) {
        tick();
        // For a best of 345, n goes in tens to 340, then the ones show 340 to 344 and the text
        // after the loop shows 345. A remainder of exactly 10 is already counted in ones.
        if (eventCon::instance()->Bscore - n > 10) {
            n += 10;
            world_text::setTextOf(hscr.get(), std::to_string(n));
        } else {
            world_text::setTextOf(hscr.get(), std::to_string(n));
            ++n;
        }
        co_await platform::waitGame(0.02);
        co_await platform::nextFrame();
    }
    // Reached with a best of 0 as well: the loop is skipped, but the sound and the "0" still come.
    if (auto* source = object().root().get<platform::AudioSource>()) source->playOneShot(aeft, tickVolume);
    world_text::setTextOf(hscr.get(), std::to_string(n));
    // The panel's count is done: the HUD's ends too, so both show the same number.
    if (auto counter = world().find<Score>("score", platform::expect(*this)); counter && counter.get() != this) {
        counter->settleCountUp();
    }
}

void Score::settleCountUp()
{
    if (!isSequenceRunning("dururuk")) return;
    // The inner count-ups are started without a name, so stopping "dururuk" by name would not
    // address them.
    stopAllSequences();
    const auto* state = eventCon::instance();
    previousScore = score;
    // bestCountUp raises the best to the score in its first step, so equality marks a best run. A
    // plain run that ties the best gets the same word.
    showText(counted_text::counted(state && state->Bscore == score ? "^hud_best" : "^hud_score", score));
}

platform::Sequence Score::rstbar()
{
    if (!bar) co_return;
    barscl = bar->localScale();
    lang = stageListLength();
    // An empty list has no share to show: the bar aims at 0 instead of dividing by it.
    per = lang > 0 ? static_cast<float>(stageChunksCounted()) / static_cast<float>(lang) * fullBar : 0.0f;
    bar->setLocalScale({0, barscl.y, barscl.z});
    while (i < per) {
        i += barStep;
        // The bar is tested again because it may disappear between frames. The last step can pass
        // the target by less than barStep.
        if (bar) bar->setLocalScale({i, barscl.y, barscl.z});
        co_await platform::nextFrame();
    }
}

void Score::awardScoreAchievement()
{
    auto* state = eventCon::instance();
    if (!state) return;
    for (const ScoreAchievement& row : scoreLadder) {
        // With achScr 1 and a best of 400 only "teen" is awarded now; "happy" has to wait for the
        // next result screen. Returning after one match keeps the raised count from matching the
        // next row in the same pass.
        if (state->achScr != row.awardedBefore || state->Bscore <= row.bestAbove) continue;
        reportAchievement(row.key);
        platform::addSaturating(state->achScr, 1);
        world().store().setInt("achScr", state->achScr);
        return;
    }
}

void Score::reportAchievement(const std::string& key)
{
    if (auto reporter = world().find<bestGsrv_vesk>("starter", platform::expect(*this))) reporter->achiever(key);
}

// Null without an end marker or its spawner. Both counts below then read 0, and rstbar leaves the
// bar empty.
const delNcre* Score::spawner() const
{
    return dnc ? dnc->get<delNcre>() : nullptr;
}

int Score::stageListLength() const
{
    const delNcre* course = spawner();
    return course ? static_cast<int>(course->hdframe.size()) : 0;
}

int Score::stageChunksCounted() const
{
    const delNcre* course = spawner();
    return course ? course->clrCount : 0;
}

void Score::tick()
{
    // The source is taken from the root of the hierarchy, not from this object; without one the
    // count goes on silently.
    if (auto* source = object().root().get<platform::AudioSource>()) source->playOneShot(druk, tickVolume);
}

void Score::showText(const std::string& text)
{
    world_text::setTextOf(&object(), text);
}
