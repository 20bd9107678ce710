// The main scene run headless through the program: standing, one tap, standing
// head-down on the ceiling, with the worn items of the item string.

#include "support/ScenarioRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace fs = std::filesystem;
using testing_support::objectAt;

TEST(MainSceneRunTest, ATapTakesTheCharacterFromTheFloorToTheCeiling)
{
    const testing_support::ScenarioRun run("flip_screenshots", "--seconds 1.6");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;

    const auto floor = run.dump("floor");
    const auto ceiling = run.dump("ceiling");
    const auto& before = objectAt(floor, "playerCube");
    const auto& after = objectAt(ceiling, "playerCube");
    EXPECT_EQ(before["scale"][1], 1.5);
    EXPECT_EQ(after["scale"][1], -1.5);
    EXPECT_EQ(after["behaviours"]["MoveByPad"]["push"], true);
    EXPECT_LT(after["behaviours"]["MoveByPad"]["orGravity"].get<double>(), 0);
    EXPECT_GT(after["position"][1].get<double>() - before["position"][1].get<double>(), 2.2);  // floor to ceiling
    EXPECT_EQ(objectAt(ceiling, "playerCube/itms/0")["activeSelf"], true);
    EXPECT_EQ(objectAt(ceiling, "playerCube/itms/1")["activeSelf"], false);
    EXPECT_EQ(objectAt(ceiling, "playerCube/itms/2")["activeSelf"], true);
    EXPECT_GT(fs::file_size(run.dir() / "floor.png"), 0u);
    EXPECT_GT(fs::file_size(run.dir() / "ceiling.png"), 0u);
}
