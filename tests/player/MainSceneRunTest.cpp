// The main scene run headless through the program: standing, one tap, standing
// head-down on the ceiling, with the worn items of the item string.

#include "support/TempDir.hpp"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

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
    std::string script = readText(fs::path(VESKELIN_TEST_DATA) / "../scenarios/flip_screenshots.txt");
    for (std::size_t at = script.find("OUT"); at != std::string::npos; at = script.find("OUT")) {
        script.replace(at, 3, dir.string());
    }
    std::ofstream(dir / "script.txt") << script;
    const std::string command = std::string(VESKELIN_BINARY) + " --headless --data-dir " + (dir / "data").string() +
                                " --script " + (dir / "script.txt").string() + " --seconds 1.6 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    std::string output;
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    ASSERT_EQ(pclose(pipe), 0) << output;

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
