// The way into the bug battle from the title and the two ways back out.

#include "support/ScenarioRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// Plays the trip once and checks three dumps against a table: the battle scene runs at time scale
// 1 and both returns to the main scene at 20. The flower count must be 7 at each stop, so a scene
// change that reset the state would fail.
TEST(BugBattleTrip, TheTitleOpensTheBattleAndTheBackButtonOrKeyReturnsWithTheGameState)
{
    const testing_support::ScenarioRun run("bug_battle_trip");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;

    struct Stop {
        const char* dump;
        const char* scene;
        double timeScale;
    };
    for (const Stop& stop : {Stop{"battle", "killBugEvent", 1}, Stop{"title", "veskelin", 20}, Stop{"again", "veskelin", 20}}) {
        const auto dump = run.dump(stop.dump);
        EXPECT_EQ(dump["scene"], stop.scene) << stop.dump;
        EXPECT_EQ(dump["timeScale"], stop.timeScale) << stop.dump;
        EXPECT_EQ(dump["state"]["flowerN"], 7) << stop.dump << ": the game state carries over";
    }
}
