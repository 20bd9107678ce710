/*
 * Exercises Score in two places: on the HUD's "score" text, where it shows and counts up the run's
 * points, and on the result panel, where it counts up the best, grows a bar and awards
 * achievements. The tests set the shared state (Bscore, heartN, achScr) and the behaviour's fields
 * by hand, call scrup, itemScrup or rstp, and step frames while a named sequence runs. ShownText
 * keeps the texts in the order shown, so a test can check the path of a count-up as well as its
 * end.
 */
#include "world/CourseFixture.hpp"

#include "platform/anim/Animator.hpp"
#include "platform/store/Store.hpp"
#include "services/GameServiceIds.hpp"
#include "services/bestGsrv_vesk.hpp"
#include "support/RecordingGameServices.hpp"

#include <algorithm>
#include <map>
#include "support/CaseNames.hpp"

namespace world_test {
namespace {

class ScoreTest : public CourseTest {
protected:
    platform::SceneObject& scoreObject = textObject("score");
    Score& score = scoreObject.add<Score>();
    ShownText& shown = *scoreObject.get<ShownText>();

    // Frames until no count-up runs (bounded).
    void countUpEnds()
    {
        // The bound turns a count-up that never ends into a failed check instead of a hang.
        for (int k = 0; k < 2000 && score.isSequenceRunning("dururuk"); ++k) frames(1);
    }
};

TEST_F(ScoreTest, ShowsTheBestWhenCreated)
{
    EXPECT_EQ(shown.shown.front(), "Best Score: 0");
}

TEST_F(ScoreTest, SecondScrupJumpsToTheFirstTarget)
{
    // A best of 1000 is far above the 20 points reached here, which keeps both count-ups on the
    // plain "Score:" texts.
    state->Bscore = 1000;
    score.scrup();
    frames(1);
    // Moves the target from 10 to 20 while the first count-up is still short of its end.
    score.scrup();
    countUpEnds();
    // The second count-up starts at 10 (the first target) and counts the last ten.
    auto first = std::find(shown.shown.begin(), shown.shown.end(), "Score: 10");
    ASSERT_NE(first, shown.shown.end());
    EXPECT_EQ(std::count(shown.shown.begin(), shown.shown.end(), "Score: 10"), 1);
    EXPECT_EQ(shown.text(), "Score: 20");
    EXPECT_EQ(score.previousScore, 20);
    for (int skipped = 1; skipped < 10; ++skipped) {
        // Whole texts are compared, so "Score: 10" does not count as "Score: 1".
        EXPECT_EQ(std::count(shown.shown.begin(), shown.shown.end(), "Score: " + std::to_string(skipped)), 0) << skipped;
    }
}

TEST_F(ScoreTest, AnItemShowsItsPointsOnTheBestOrThePlainLoop)
{
    struct Case {
        const char* name;
        // At 0 the 12 points may beat the best of 5; at -1 the same 12 points leave the best
        // alone.
        int heartN;
        const char* shownText;
        int bestAfter;
    };
    const Case cases[] = {
        {"above the best shows it at once", 0, "Best: 12", 12},
        {"a lost run stays on the plain loop", -1, "Score: 12", 5},
    };
    for (const auto& c : cases) {
        // Set again for each case, because the first one raises the best to 12.
        state->Bscore = 5;
        state->heartN = c.heartN;
        score.score = 12;
        // With previousScore equal to score there is nothing left to count, so the final text
        // stands right after the call, without a frame.
        score.previousScore = 12;
        score.itemScrup();
        EXPECT_EQ(shown.text(), c.shownText) << c.name;
        EXPECT_EQ(state->Bscore, c.bestAfter) << c.name;
    }
}

TEST_F(ScoreTest, TheHudsWordsFollowTheLanguage)
{
    struct Case {
        const char* language;
        const char* best;
        const char* plain;
    };
    const Case cases[] = {
        {"en", "Best Score: 40", "Score: 12"},
        {"ko", "최고 점수: 40", "점수: 12"},
        {"ja", "ハイスコア: 40", "スコア: 12"},
    };
    state->Bscore = 40;
    for (const auto& c : cases) {
        texts.localization.setLanguage(c.language);
        // The best is written at creation, so each language needs a new Score; the fixture's own
        // one takes up the new language at its next itemScrup.
        auto& hud = textObject("score");
        hud.add<Score>();
        EXPECT_EQ(hud.get<ShownText>()->text(), c.best) << c.language;
        score.score = 12;
        score.previousScore = 12;
        score.itemScrup();
        EXPECT_EQ(shown.text(), c.plain) << c.language;
    }
}

// The back key abandons the run during the best's count-up and resets the
// score to 0; the best reached must stay.
TEST_F(ScoreTest, AScoreResetDuringTheBestsCountUpLeavesTheBest)
{
    state->Bscore = 5;
    score.score = 2;
    score.scrup();  // counts 2 to 12 on the best's loop, a second a step
    ASSERT_TRUE(score.isSequenceRunning("dururuk"));
    // The best is stored as soon as scrup runs, not when the count arrives, so 12 is there while
    // the text is still counting.
    EXPECT_EQ(state->Bscore, 12);
    score.score = 0;
    countUpEnds();
    EXPECT_EQ(state->Bscore, 12);
}

TEST_F(ScoreTest, TheBestsHighlightLightsAtTheCountUpsEndOnlyWhileTheRunGoesOn)
{
    for (const bool abandoned : {false, true}) {
        SCOPED_TRACE(abandoned);
        auto& highlight = scoreObject.add<platform::Animator>();
        highlight.setEnabled(false);
        state->Bscore = 5;
        score.score = 8;
        score.previousScore = 6;
        score.scrup();
        // The title appears after scrup, because a scrup called under the title shows the best
        // score again.
        platform::SceneObject* title = abandoned ? &world.createObject("title") : nullptr;
        countUpEnds();
        EXPECT_EQ(highlight.enabled(), !abandoned);
        if (title) world.destroy(*title);
        // The next pass adds a new Animator and must begin without a title, so both go now and the
        // frame lets the removals finish.
        world.destroy(highlight);
        frames(1);
    }
}

TEST_F(ScoreTest, TitleShowsTheBestScoreAgain)
{
    state->Bscore = 40;
    world.createObject("title");
    score.scrup();
    EXPECT_EQ(shown.text(), "Best Score: 40");
}

// The scene of the result panel: the end marker, whose delNcre holds the chunk list and the
// progress through it, the bar "chBar", and the text "highscore" on which the best counts up.
class ResultTest : public CourseTest {
protected:
    platform::SceneObject& marker = endMarker();
    platform::SceneObject& bar = [this]() -> platform::SceneObject& {
        auto& b = world.createObject("chBar");
        // Distinct y and z values let a test see that growing the bar changes x alone.
        b.setLocalScale({1, 0.5f, 2});
        return b;
    }();
    platform::SceneObject& resultObject = textObject("result");
    Score& result = resultObject.add<Score>();
    ShownText& highscore = *textObject("highscore").get<ShownText>();
};

TEST_F(ResultTest, CountsTheBestUpInTensThenOnes)
{
    state->Bscore = 25;
    result.rstp();
    for (int k = 0; k < 400 && result.isSequenceRunning("rst"); ++k) frames(1);
    // The tens run up to 20, the last full ten in 25, and the ones begin again from that ten,
    // which is why 20 appears twice.
    const std::vector<std::string> expected{"10", "20", "20", "21", "22", "23", "24", "25"};
    EXPECT_EQ(highscore.shown, expected);
}

TEST_F(ResultTest, TheHudsBestEndsOnThePanelsNumber)
{
    platform::SceneObject& hudObject = textObject("score");
    Score& hud = hudObject.add<Score>();
    frames(1);
    state->Bscore = 18;
    state->heartN = 0;
    hud.score = 20;
    hud.previousScore = 18;
    hud.itemScrup(); // the best counts up slowly on the HUD
    // The panel starts while the HUD is still counting from 18. The item has already stored 20 as
    // the best, so both must end on 20.
    result.rstp();
    for (int k = 0; k < 400 && result.isSequenceRunning("rst"); ++k) frames(1);
    EXPECT_EQ(highscore.shown.back(), "20");
    EXPECT_EQ(hudObject.get<ShownText>()->text(), "Best: 20");
    EXPECT_FALSE(hud.isSequenceRunning("dururuk"));
}

TEST_F(ResultTest, BarStopsAtTheFirstValueNotBelowTheTarget)
{
    auto& spawner = *marker.get<delNcre>();
    spawner.hdframe.resize(10);
    spawner.clrCount = 5;
    result.rstp();
    EXPECT_FLOAT_EQ(result.per, 0.87f);
    // The first step belongs to rstp itself: the bar stands at 0.01 before a frame has passed.
    EXPECT_FLOAT_EQ(bar.localScale().x, 0.01f);
    int frameCount = 1;
    for (; frameCount < 200 && result.isSequenceRunning("rstbar"); ++frameCount) frames(1);
    float expected = 0;
    int steps = 0;
    // Repeats the bar's float additions so that the checks below can compare exactly. In exact
    // decimals 87 steps would reach 0.87, but the rounded sum is then still just under 0.87f, so
    // an 88th step follows and the bar ends near 0.88.
    while (expected < 0.87f) {
        expected += 0.01f;
        ++steps;
    }
    EXPECT_EQ(steps, 88);
    EXPECT_EQ(result.i, expected);
    EXPECT_EQ(bar.localScale().x, expected);
    EXPECT_FLOAT_EQ(bar.localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(bar.localScale().z, 2);
}

TEST_F(ResultTest, EmptyStageListAimsAtZero)
{
    // A count of 3 over a list of length 0 has no finite ratio; the target must come out as 0 and
    // the bar's sequence must still end.
    marker.get<delNcre>()->clrCount = 3;
    result.rstp();
    EXPECT_EQ(result.per, 0);
    EXPECT_EQ(bar.localScale().x, 0);
    frames(2);
    EXPECT_FALSE(result.isSequenceRunning("rstbar"));
}

// One showing of the result: achScr achievements already given and a best score go in, the
// achievement expected and the new count come out.
struct LadderCase {
    int achScr, best;
    const char* key;  // "" for none
    int achScrAfter;
};

// The achievements reach the game services through the reporter on "starter".
class ScoreLadder : public ResultTest, public ::testing::WithParamInterface<LadderCase> {
protected:
    testing_support::RecordingGameServices services;

    ScoreLadder()
    {
        world.services().gameServices = &services;
        world.createObject("starter").add<bestGsrv_vesk>();
    }
};

TEST_P(ScoreLadder, AwardsAtMostOne)
{
    namespace ids = tamrel::veskelin;
    const std::map<std::string, std::string> idOf{
        {"baby", ids::achievement_baby_runner}, {"happy", ids::achievement_happy_runner}, {"raising", ids::achievement_raising_runner}};
    const LadderCase& c = GetParam();
    state->achScr = c.achScr;
    state->Bscore = c.best;
    result.rstp();
    EXPECT_EQ(state->achScr, c.achScrAfter);
    if (std::string(c.key).empty()) {
        EXPECT_TRUE(services.achievements.empty());
    } else {
        // Comparing the whole list also rules out a second award from the same call.
        EXPECT_EQ(services.achievements, std::vector<std::string>{idOf.at(c.key)});
        EXPECT_EQ(world.store().getInt("achScr"), c.achScrAfter);
    }
}

// A threshold must be passed, not just met: 30 gives nothing and 31 gives "baby". A best of 800
// from achScr 0 still gives "baby" alone, since one result climbs one step. At 5 the ladder is
// finished, even for 9999.
INSTANTIATE_TEST_SUITE_P(Ladder, ScoreLadder,
                         ::testing::Values(LadderCase{2, 200, "", 2}, LadderCase{2, 301, "happy", 3},
                                           LadderCase{0, 31, "baby", 1}, LadderCase{0, 30, "", 0},
                                           LadderCase{0, 800, "baby", 1}, LadderCase{4, 701, "raising", 5},
                                           LadderCase{5, 9999, "", 5}), testing_support::caseName);

TEST_F(ResultTest, NoReporterStillCountsTheAchievement)
{
    // The lowest best that earns the first achievement; the count must rise although there is no
    // object to report it.
    state->Bscore = 31;
    result.rstp();
    EXPECT_EQ(state->achScr, 1);
    // A renamed reporter object shows in the log rather than vanishing silently.
    EXPECT_TRUE(logged("Score: expected object \"starter\" is missing"));
}

} // namespace
} // namespace world_test
