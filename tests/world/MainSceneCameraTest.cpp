// The main scene's camera played headless through the program by
// tests/scenarios/camera_look.txt: the follower eases after the character and
// back, a zoom event closes in at ztScale and widens back to the very framing
// the scene gave the camera, at the base time scale.

#include "support/ScenarioRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const nlohmann::json& cameraIn(const nlohmann::json& dump) { return testing_support::objectAt(dump, "mainCameraRig/Main Camera"); }

float at(const nlohmann::json& camera, int axis) { return camera["position"][axis].get<float>(); }
float size(const nlohmann::json& camera) { return camera["behaviours"]["Camera"]["orthographicSize"].get<float>(); }

} // namespace

TEST(MainSceneCameraTest, AZoomEventClosesInAndComesBackToTheRestingFraming)
{
    const testing_support::ScenarioRun run("camera_look", std::string(testing_support::scenarioSeed) + " --seconds 6.7");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    auto dump = [&](const std::string& name) { return run.dump(name); };

    const auto follow = dump("follow");
    EXPECT_LT(at(cameraIn(follow), 0), 0.0f) << "eased left toward the character";
    EXPECT_NEAR(at(cameraIn(follow), 1), 0, 1e-6f) << "the standing character is inside the vertical margin";

    const auto zoomed = dump("zoomed");
    EXPECT_EQ(zoomed["timeScale"], 10.0);
    EXPECT_GE(size(cameraIn(zoomed)), 0.7f);
    EXPECT_LE(size(cameraIn(zoomed)), 1.0f);
    EXPECT_NEAR(at(cameraIn(zoomed), 1), 0.68f, 1e-5f) << "after the character to the ceiling, up to the clamp";

    const auto rest = dump("rest_again");
    EXPECT_EQ(rest["timeScale"], 20.0);
    EXPECT_FLOAT_EQ(size(cameraIn(rest)), 1.68f);
    EXPECT_FLOAT_EQ(at(cameraIn(rest), 0), 0.6667f);
    EXPECT_FLOAT_EQ(at(cameraIn(rest), 1), 0);
    EXPECT_EQ(cameraIn(rest)["behaviours"]["CameraFollow"]["enabled"], false);
    for (const char* shot : {"rest.png", "follow_end.png", "zoomed_floor.png", "zoomed_ceiling.png", "rest_again.png"}) {
        EXPECT_GT(fs::file_size(run.dir() / shot), 0u) << shot;
    }
}
