// The main scene run headless through the program: standing, one tap, standing
// head-down on the ceiling, with the worn items of the item string.

#include "support/Program.hpp"
#include "support/TempDir.hpp"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

using testing_support::readText;

const nlohmann::json& objectAt(const nlohmann::json& dump, const std::string& path)
{
    for (const auto& o : dump["objects"]) {
        if (o["path"] == path) return o;
    }
    static const nlohmann::json none;
    ADD_FAILURE() << "no object " << path;
    return none;
}

} // namespace

TEST(MainSceneRunTest, ATapTakesTheCharacterFromTheFloorToTheCeiling)
{
    const fs::path dir = testing_support::tempDir("veskelin-main-scene-run");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = testing_support::writeScenario("flip_screenshots", dir);
    auto run = testing_support::runProgram("--headless --data-dir " + (dir / "data").string() + " --script " + script.string() +
                                           " --seconds 1.6");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto floor = nlohmann::json::parse(readText(dir / "floor.json"));
    const auto ceiling = nlohmann::json::parse(readText(dir / "ceiling.json"));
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
    EXPECT_GT(fs::file_size(dir / "floor.png"), 0u);
    EXPECT_GT(fs::file_size(dir / "ceiling.png"), 0u);
    fs::remove_all(dir);
}
