// The springs placed in the main scene's stages, played headless through the
// program by tests/scenarios/spring_look.txt and launch_look.txt and judged
// from their dumps: a floor spring throws the character over the slime behind
// it, a launch pad sends it to the ceiling, where it lands head-down.

#include "support/ScenarioRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

const nlohmann::json& player(const nlohmann::json& dump) { return objectAt(dump, "playerCube"); }
float y(const nlohmann::json& dump) { return player(dump)["position"][1].get<float>(); }

} // namespace

TEST(SpringContent, AFloorSpringThrowsTheCharacterOverTheSlimeBehindIt)
{
    const ScenarioRun run("spring_look");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    auto dump = [&](const std::string& name) { return run.dump(name); };
    const auto before = dump("spring_before");
    const auto over = dump("spring_over");
    const auto after = dump("spring_after");
    EXPECT_GT(y(over), y(before) + 0.8f) << "high in the air over the slime";
    EXPECT_NEAR(y(after), y(before), 0.02f) << "back on the floor";
    EXPECT_GT(player(after)["scale"][1].get<float>(), 0) << "a throw is not a flip";
    EXPECT_EQ(after["state"]["heartN"], before["state"]["heartN"]) << "the slime missed";
    for (const char* shot : {"spring_pressed", "spring_over", "spring_after"}) {
        EXPECT_TRUE(fs::exists(run.dir() / (std::string(shot) + ".png"))) << shot;
    }
}

TEST(SpringContent, ALaunchPadSendsTheCharacterToTheCeilingWhereItLandsHeadDown)
{
    const ScenarioRun run("launch_look");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    auto dump = [&](const std::string& name) { return run.dump(name); };
    const auto flight = dump("pad_flight");
    const auto landed = dump("pad_landed");
    EXPECT_GT(player(flight)["behaviours"]["sprTrans"]["y"].get<float>(), 0) << "on its way up";
    EXPECT_GT(y(landed), 1.0f);
    EXPECT_LT(player(landed)["scale"][1].get<float>(), 0) << "head-down on the ceiling";
    EXPECT_EQ(player(landed)["behaviours"]["sprTrans"]["y"], 0) << "the landing ended the flight";
    EXPECT_EQ(player(landed)["behaviours"]["MoveByPad"]["push"], true);
}
