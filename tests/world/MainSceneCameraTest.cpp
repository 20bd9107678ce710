// The main scene's camera played headless through the program by
// tests/scenarios/camera_look.txt: the follower eases after the character and
// back, a zoom event closes in at ztScale and widens back to the very framing
// the scene gave the camera, at the base time scale.

#include "support/Program.hpp"
#include "support/TempDir.hpp"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const nlohmann::json& cameraIn(const nlohmann::json& dump)
{
    for (const auto& o : dump["objects"]) {
        if (o["path"] == "mainCameraRig/Main Camera") return o;
    }
    static const nlohmann::json none = nlohmann::json::object();
    ADD_FAILURE() << "no main camera";
    return none;
}

float at(const nlohmann::json& camera, int axis) { return camera["position"][axis].get<float>(); }
float size(const nlohmann::json& camera) { return camera["behaviours"]["Camera"]["orthographicSize"].get<float>(); }

} // namespace

TEST(MainSceneCameraTest, AZoomEventClosesInAndComesBackToTheRestingFraming)
{
    const fs::path dir = testing_support::tempDir("veskelin-main-scene-camera");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = testing_support::writeScenario("camera_look", dir);
    auto run = testing_support::runProgram("--headless --seed 5 --data-dir " + (dir / "data").string() + " --script " +
                                           script.string() + " --seconds 6.7");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto dump = [&](const char* name) { return nlohmann::json::parse(testing_support::readText(dir / name)); };

    const auto follow = dump("follow.json");
    EXPECT_LT(at(cameraIn(follow), 0), 0.0f) << "eased left toward the character";
    EXPECT_NEAR(at(cameraIn(follow), 1), 0, 1e-6f) << "the standing character is inside the vertical margin";

    const auto zoomed = dump("zoomed.json");
    EXPECT_EQ(zoomed["timeScale"], 10.0);
    EXPECT_GE(size(cameraIn(zoomed)), 0.7f);
    EXPECT_LE(size(cameraIn(zoomed)), 1.0f);
    EXPECT_NEAR(at(cameraIn(zoomed), 1), 0.68f, 1e-5f) << "after the character to the ceiling, up to the clamp";

    const auto rest = dump("rest_again.json");
    EXPECT_EQ(rest["timeScale"], 20.0);
    EXPECT_FLOAT_EQ(size(cameraIn(rest)), 1.68f);
    EXPECT_FLOAT_EQ(at(cameraIn(rest), 0), 0.6667f);
    EXPECT_FLOAT_EQ(at(cameraIn(rest), 1), 0);
    EXPECT_EQ(cameraIn(rest)["behaviours"]["CameraFollow"]["enabled"], false);
    for (const char* shot : {"rest.png", "follow_end.png", "zoomed_floor.png", "zoomed_ceiling.png", "rest_again.png"}) {
        EXPECT_GT(fs::file_size(dir / shot), 0u) << shot;
    }
    fs::remove_all(dir);
}
