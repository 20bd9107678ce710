// The bug battle scene played headless through the program by
// tests/scenarios/bug_battle.txt, judged from the dumps it writes: real
// pointer picks on the bosses' 3D colliders, a boss that runs away, a bomb
// blast, a boss that dies with its points, bites and the game over.

#include "support/ScenarioRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The result points into the dump passed in, so it is good only while that json object lives;
// passing a temporary would leave it dangling. It is null when no object at that path carries the
// class. When several objects share a path, the first one that has the class is taken.
const nlohmann::json* behaviour(const nlohmann::json& dump, const std::string& path, const std::string& cls)
{
    for (const auto& o : dump["objects"]) {
        if (o["path"] == path && o["behaviours"].contains(cls)) return &o["behaviours"][cls];
    }
    return nullptr;
}

} // namespace

TEST(KillBugEventScene, TapsBeatTheBossesABombBlastsAndTheBugsEndTheGame)
{
    const testing_support::ScenarioRun run("bug_battle", "--seed 3 --scene killBugEvent");
    // After a failed run the dumps read below may not exist, so the test stops here and shows the
    // program's output.
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    auto load = [&](const std::string& name) { return run.dump(name); };

    const nlohmann::json runs = load("bug_runs");
    const nlohmann::json* large = behaviour(runs, "bossBugHulk(Clone)", "bugBoss");
    ASSERT_TRUE(large) << "the large boss is still backing off";
    EXPECT_LE((*large)["HP"].get<int>(), 0) << "three taps took its last hit points";
    EXPECT_EQ((*large)["_speed"], -1.5);
    // The score is 0 in this earlier dump and 600 in the final one, so the points counted at the
    // end all came after this moment.
    EXPECT_EQ((*behaviour(runs, "Score", "Score"))["score"], 0) << "running away gives no points";

    const nlohmann::json end = load("bug_battle");
    EXPECT_EQ(end["state"]["bugKbyBomb"], 1);
    EXPECT_EQ(end["state"]["killBugCount"], 1) << "the tapped bomb bug";
    EXPECT_EQ(end["state"]["lvkillBugCountT"], 20) << "the mid-size boss's death step ran in two frames";
    EXPECT_EQ((*behaviour(end, "Score", "Score"))["score"], 600);
    EXPECT_FALSE(testing_support::hasObject(end, "bossBugHulk(Clone)"));
    EXPECT_FALSE(testing_support::hasObject(end, "bossBugHulkMid(Clone)"));
    EXPECT_LE((*behaviour(end, "player", "bugPlayerHealth"))["health"].get<float>(), 0);
    EXPECT_EQ(end["timeScale"], 0);
    EXPECT_TRUE(testing_support::hasObject(end, "gameOver(Clone)"));
    EXPECT_EQ(testing_support::textOf(end, "gameOver(Clone)/panel/box/score"), "Score 600") << "the game over says the score";
    EXPECT_EQ(testing_support::textOf(end, "gameOver(Clone)/panel/box/best"), "Best 600") << "and the best, raised by it";
    EXPECT_EQ(testing_support::textOf(end, "menu/score"), "Score 600") << "the HUD counts the points";
    EXPECT_EQ(testing_support::textOf(end, "menu/wave"), "Wave 1");
    for (const char* shot : {"bug_start", "bug_boss_hurt", "bug_bomb", "bug_mid_critical", "bug_mid_dies", "bug_game_over"}) {
        // file_size throws when the file does not exist, so a screenshot that was not written ends
        // the test here and the shots after it in the list go unchecked.
        EXPECT_GT(fs::file_size(run.dir() / (std::string(shot) + ".png")), 0u) << shot;
    }
}
