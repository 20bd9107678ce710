// The bug battle scene played headless through the program by
// tests/scenarios/bug_battle.txt, judged from the dumps it writes: real
// pointer picks on the bosses' 3D colliders, a boss that runs away, a bomb
// blast, a boss that dies with its points, bites and the game over.

#include "support/Program.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

const nlohmann::json* behaviour(const nlohmann::json& dump, const std::string& path, const std::string& cls)
{
    for (const auto& o : dump["objects"]) {
        if (o["path"] == path && o["behaviours"].contains(cls)) return &o["behaviours"][cls];
    }
    return nullptr;
}

bool exists(const nlohmann::json& dump, const std::string& path)
{
    for (const auto& o : dump["objects"]) {
        if (o["path"] == path) return true;
    }
    return false;
}

} // namespace

TEST(KillBugEventScene, TapsBeatTheBossesABombBlastsAndTheBugsEndTheGame)
{
    const fs::path dir = testing_support::tempDir("veskelin-bug-battle");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = testing_support::writeScenario("bug_battle", dir);
    auto run = testing_support::runProgram("--headless --seed 3 --scene killBugEvent --data-dir " + (dir / "data").string() +
                                          " --script " + script.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto load = [&](const std::string& name) { return nlohmann::json::parse(testing_support::readText(dir / name)); };

    const nlohmann::json runs = load("bug_runs.json");
    const nlohmann::json* large = behaviour(runs, "bossBugHulk(Clone)", "bugBoss");
    ASSERT_TRUE(large) << "the large boss is still backing off";
    EXPECT_LE((*large)["HP"].get<int>(), 0) << "three taps took its last hit points";
    EXPECT_EQ((*large)["_speed"], -1.5);
    EXPECT_EQ((*behaviour(runs, "Score", "Score"))["score"], 0) << "running away gives no points";

    const nlohmann::json end = load("bug_battle.json");
    EXPECT_EQ(end["state"]["bugKbyBomb"], 1);
    EXPECT_EQ(end["state"]["killBugCount"], 1) << "the tapped bomb bug";
    EXPECT_EQ(end["state"]["lvkillBugCountT"], 20) << "the mid-size boss's death step ran in two frames";
    EXPECT_EQ((*behaviour(end, "Score", "Score"))["score"], 600);
    EXPECT_FALSE(exists(end, "bossBugHulk(Clone)"));
    EXPECT_FALSE(exists(end, "bossBugHulkMid(Clone)"));
    EXPECT_LE((*behaviour(end, "player", "bugPlayerHealth"))["health"].get<float>(), 0);
    EXPECT_EQ(end["timeScale"], 0);
    EXPECT_TRUE(exists(end, "gameOver(Clone)"));
    for (const char* shot : {"bug_start", "bug_boss_hurt", "bug_bomb", "bug_mid_critical", "bug_mid_dies", "bug_game_over"}) {
        EXPECT_GT(fs::file_size(dir / (std::string(shot) + ".png")), 0u) << shot;
    }
    fs::remove_all(dir);
}
