// The main scene's game loop played headless through the program by the
// scenario scripts of tests/scenarios, judged from the dumps they write:
// the title, hearts lost to enemies, the result screen, the continue, stage
// clears with stars and a won character, the next stage, the exit door and
// the ending.

#include "support/ScenarioRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// Plays two long scripts and follows the game's counters from dump to dump, checking the state,
// the saved values and the objects on screen against each other. Several counters start at zero:
// hdframeN 5 is shown as "stage 6", the stars of stage 1 are saved under "0star", and heartN 0
// still shows one heart. Each dump builds on the ones before it, so a changed step in a script
// shifts every later expectation.
int heartsShown(const nlohmann::json& dump) { return countOf(dump, "Canvas/hearts/heart(Clone)"); }

} // namespace

TEST(MainSceneLoop, FullLoopFromTheTitleThroughLostHeartsAndStageClearsIntoTheEnding)
{
    const ScenarioRun run("full_loop");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    auto dump = [&](const std::string& name) { return run.dump(name); };

    const auto title = dump("title");
    EXPECT_TRUE(shown(title, "Canvas/title"));
    EXPECT_FALSE(shown(title, "Canvas/stage"));
    EXPECT_FALSE(shown(title, "Canvas/pauseBts/pause"));
    // On the title the component that moves the character is off; the second test finds it on
    // again in stage 2.
    EXPECT_EQ(objectAt(title, "playerCube")["behaviours"]["MoveByPad"]["enabled"], false) << "the character idles";

    const auto stage6 = dump("stage6");
    EXPECT_FALSE(shown(stage6, "Canvas/title"));
    EXPECT_EQ(stage6["state"]["hdframeN"], 5);
    EXPECT_EQ(textOf(stage6, "Canvas/stage"), "stage 6");
    EXPECT_EQ(heartsShown(stage6), 2);
    EXPECT_EQ(stage6["timeScale"], 20.0);

    const auto hit = dump("oneheart");
    EXPECT_EQ(heartsShown(hit), 1) << "the first slime took a heart";
    EXPECT_EQ(hit["state"]["heartN"], 0);
    // Each lost heart takes 0.5 from diffN: -0.5 here and -1.0 at the result.
    EXPECT_EQ(hit["state"]["diffN"], -0.5);

    const auto result = dump("result");
    EXPECT_TRUE(shown(result, "Canvas/result"));
    EXPECT_EQ(heartsShown(result), 0);
    EXPECT_EQ(result["state"]["diffN"], -1.0) << "the ceiling slime took the last heart";
    EXPECT_EQ(objectAt(result, "playerCube")["layer"], 31) << "knocked out";
    // The result screen runs at scale 1, neither the 20 of play nor the 0 of a pause.
    EXPECT_EQ(result["timeScale"], 1.0);

    const auto continued = dump("continue");
    EXPECT_FALSE(shown(continued, "Canvas/result"));
    EXPECT_EQ(heartsShown(continued), 1);
    // The penalty gathered in diffN is added to the base scale: 20 + (-1.0) = 19. The run was lost
    // in stage 6, yet the continue starts from stage 1 with a single heart.
    EXPECT_EQ(continued["timeScale"], 19.0) << "two hearts lost in the stage slow the continue by one";
    EXPECT_EQ(textOf(continued, "Canvas/stage"), "stage 1");

    const auto clear = dump("clear");
    EXPECT_TRUE(shown(clear, "Canvas/clr"));
    EXPECT_TRUE(shown(clear, "Canvas/eftxts/banga")) << "a new character was won";
    // Three stars instead of the five of a clear without loss, one fewer for each of the two
    // hearts. The row on the clear screen must show the same number, and stage1star5 stays 0
    // because that mark goes with five stars.
    EXPECT_EQ(savedInt(clear, "0star"), 3);
    EXPECT_EQ(savedInt(clear, "stage1star5"), 0);
    EXPECT_EQ(countOf(clear, "Canvas/clr/box/starget/stargetstar(Clone)"), 3);
    EXPECT_EQ(clear["state"]["minilang"], 1);
    // Checked in both the state and the saved settings, so a character that was won but not stored
    // would fail here.
    EXPECT_EQ(savedInt(clear, "minilang"), 1);
    EXPECT_EQ(clear["state"]["miniN"], 1);

    const auto last = dump("stage12");
    EXPECT_FALSE(shown(last, "Canvas/clr"));
    EXPECT_EQ(last["state"]["hdframeN"], 11);
    EXPECT_EQ(textOf(last, "Canvas/stage"), "stage 12");
    EXPECT_EQ(last["timeScale"], 20.0);
    EXPECT_EQ(objectAt(last, "endOscr")["behaviours"]["delNcre"]["hdframe"].size(), 11u) << "the whole last stage";

    const auto ending = dump("ending");
    EXPECT_TRUE(shown(ending, "Canvas/ending/ending1"));
    EXPECT_TRUE(shown(ending, "Canvas/ending/ending2"));
    EXPECT_FALSE(shown(ending, "Canvas/fader"));
    // One heart plus two pick-ups gives 3, so this also fails if a hit is taken on the way.
    EXPECT_EQ(heartsShown(ending), 3) << "two heart pick-ups on the way and no heart lost";
    EXPECT_EQ(savedInt(ending, "clearN"), 1);
    EXPECT_EQ(savedInt(ending, "11star"), 5) << "the last stage cleared without a lost heart";
    EXPECT_EQ(objectAt(ending, "playerCube")["behaviours"]["MoveByPad"]["enabled"], false);
    const auto congrats = dump("ending_congrats");
    EXPECT_EQ(missedLookups(congrats), std::vector<std::string>{}) << "the whole loop finds all it needs";
    // The box must rise by more than 100 units between the two dumps, so a small wobble does not
    // count as the congratulation coming up.
    EXPECT_LT(objectAt(ending, "Canvas/ending/ending2/moveUiBox")["position"][1].get<float>(),
              objectAt(congrats, "Canvas/ending/ending2/moveUiBox")["position"][1].get<float>() - 100)
        << "the first press brought the congratulation up";
    EXPECT_EQ(objectAt(congrats, "Canvas/ending/ending2")["behaviours"]["buttonX"]["clkok"], 1);
    for (const char* shot : {"title", "stage6", "result", "stage1", "clear", "stage12", "ending", "ending_congrats"}) {
        // file_size throws for an absent file, so this covers both a picture that was not written
        // and an empty one.
        EXPECT_GT(fs::file_size(run.dir() / (std::string(shot) + ".png")), 0u) << shot;
    }
}

TEST(MainSceneLoop, StageOneIsClearedAfterOneLostHeartAndStageTwoFollowsWithItsHeartPickUp)
{
    const ScenarioRun run("stage1_clear");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    auto dump = [&](const std::string& name) { return run.dump(name); };

    const auto lost = dump("lost");
    EXPECT_TRUE(shown(lost, "Canvas/result"));
    EXPECT_EQ(heartsShown(lost), 0);

    const auto clear = dump("clear");
    EXPECT_TRUE(shown(clear, "Canvas/clr"));
    // Contrast with the full loop, where two hearts lost to enemies left three stars. Here the run
    // also reached the result screen, but the stars stay at five and stage1star5 becomes 1.
    EXPECT_EQ(savedInt(clear, "0star"), 5) << "the wall costs the attempt, not a star";
    EXPECT_EQ(savedInt(clear, "stage1star5"), 1);
    EXPECT_EQ(countOf(clear, "Canvas/clr/box/starget/stargetstar(Clone)"), 5);
    EXPECT_EQ(savedInt(clear, "minilang"), 1);

    const auto next = dump("stage2");
    EXPECT_FALSE(shown(next, "Canvas/clr"));
    EXPECT_EQ(next["state"]["hdframeN"], 1);
    // Stage 2 starts with no penalty, so its time scale is the full 20, unlike the 19 of the other
    // test's continue.
    EXPECT_EQ(next["state"]["diffN"], 0.0);
    EXPECT_EQ(textOf(next, "Canvas/stage"), "stage 2");
    EXPECT_EQ(next["timeScale"], 20.0);
    EXPECT_EQ(objectAt(next, "playerCube")["behaviours"]["MoveByPad"]["enabled"], true);
    EXPECT_EQ(objectAt(next, "playerCube")["behaviours"]["Animator"]["animationSet"], "chr1") << "the won character plays on";

    const auto pickup = dump("pickup");
    // The pick-up raises heartN from 0 to 1, which shows as two hearts because the display is one
    // ahead of the counter.
    EXPECT_EQ(pickup["state"]["heartN"], 1);
    EXPECT_EQ(heartsShown(pickup), 2);
    EXPECT_EQ(countOf(pickup, "Canvas/heartAdd(Clone)"), 1) << "the heart pop-up";
}
