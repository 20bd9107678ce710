// The way into the bug battle from the title and the two ways back out.

#include "support/Program.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace fs = std::filesystem;

TEST(BugBattleTrip, TheTitleOpensTheBattleAndTheBackButtonOrKeyReturnsWithTheGameState)
{
    const fs::path dir = testing_support::tempDir("veskelin-bug-trip");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = testing_support::writeScenario("bug_battle_trip", dir);
    const auto run = testing_support::runProgram("--headless --seed 5 --data-dir " + (dir / "data").string() + " --script " + script.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;

    struct Stop {
        const char* dump;
        const char* scene;
        double timeScale;
    };
    for (const Stop& stop : {Stop{"battle", "killBugEvent", 1}, Stop{"title", "veskelin", 20}, Stop{"again", "veskelin", 20}}) {
        const auto dump = nlohmann::json::parse(testing_support::readText(dir / (std::string(stop.dump) + ".json")));
        EXPECT_EQ(dump["scene"], stop.scene) << stop.dump;
        EXPECT_EQ(dump["timeScale"], stop.timeScale) << stop.dump;
        EXPECT_EQ(dump["state"]["flowerN"], 7) << stop.dump << ": the game state carries over";
    }
    fs::remove_all(dir);
}
