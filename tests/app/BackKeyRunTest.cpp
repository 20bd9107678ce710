// The pause button, the overlay and the back key in the main scene, played
// headless through the program by tests/scenarios/pause_back.txt and judged
// from its dumps: pause holds game time, back resumes, back asks and saves,
// "no" declines, back twice returns to the title, and back twice there quits.

#include "support/Program.hpp"
#include "support/TempDir.hpp"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class BackKeyRun : public ::testing::Test {
protected:
    fs::path dir = testing_support::tempDir("veskelin-back-key");
    testing_support::ProgramResult run;

    BackKeyRun()
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path script = testing_support::writeScenario("pause_back", dir);
        run = testing_support::runProgram("--headless --seed 5 --data-dir " + (dir / "data").string() + " --script " +
                                          script.string());
    }

    nlohmann::json dump(const std::string& name) const
    {
        return nlohmann::json::parse(testing_support::readText(dir / (name + ".json")));
    }
};

const nlohmann::json& objectAt(const nlohmann::json& dump, const std::string& path)
{
    for (const auto& o : dump["objects"]) {
        if (o["path"] == path) return o;
    }
    static const nlohmann::json none = nlohmann::json::object();
    ADD_FAILURE() << "no object " << path;
    return none;
}

bool shown(const nlohmann::json& dump, const std::string& path) { return objectAt(dump, path).value("active", false); }

TEST_F(BackKeyRun, PausesResumesAsksAndGoesBackToTheTitleThenQuitsFromIt)
{
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto running = dump("running");
    EXPECT_FALSE(shown(running, "Canvas/title"));
    EXPECT_TRUE(shown(running, "Canvas/pauseBts/pause"));
    EXPECT_EQ(running["timeScale"], 20.0);

    const auto paused = dump("paused");
    EXPECT_TRUE(shown(paused, "Canvas/pauseBts/pusBt"));
    EXPECT_EQ(paused["timeScale"], 0.0);
    EXPECT_EQ(dump("stillPaused")["gameTime"], paused["gameTime"]) << "no game time passes while paused";

    const auto resumed = dump("resumed");
    EXPECT_FALSE(shown(resumed, "Canvas/pauseBts/pusBt"));
    EXPECT_EQ(resumed["timeScale"], 20.0);
    EXPECT_FALSE(shown(resumed, "Canvas/aySure")) << "the back key only resumed";
    EXPECT_FALSE(resumed["settings"].contains("GCount")) << "nothing saved yet";

    const auto sure = dump("sure");
    EXPECT_TRUE(shown(sure, "Canvas/aySure"));
    EXPECT_FALSE(shown(sure, "Canvas/title"));
    EXPECT_EQ(sure["settings"]["GCount"]["value"], 1) << "asking saves the counters";

    const auto declined = dump("declined");
    EXPECT_FALSE(shown(declined, "Canvas/aySure"));
    EXPECT_FALSE(shown(declined, "Canvas/title")) << "the run goes on";
    EXPECT_EQ(declined["timeScale"], 20.0);

    const auto title = dump("title");
    EXPECT_TRUE(shown(title, "Canvas/title"));
    EXPECT_FALSE(shown(title, "Canvas/aySure"));
    EXPECT_FALSE(shown(title, "Canvas/pauseBts/pause"));
    EXPECT_FALSE(shown(title, "Canvas/stage"));
    EXPECT_EQ(title["state"]["heartN"], 0);
    EXPECT_EQ(objectAt(title, "endOscr")["behaviours"]["delNcre"]["stt"], 0);
    EXPECT_EQ(objectAt(title, "Canvas/score")["text"],
              "Best Score: " + std::to_string(title["state"]["Bscore"].get<int>()));
    EXPECT_EQ(objectAt(title, "playerCube")["behaviours"]["MoveByPad"]["enabled"], false) << "the character idles";

    for (const char* shot : {"paused", "sure", "title"}) {
        EXPECT_GT(fs::file_size(dir / (std::string(shot) + ".png")), 0u) << shot;
    }
    EXPECT_FALSE(fs::exists(dir / "afterQuit.json")) << "the second back on the title ended the program";
    EXPECT_NE(run.output.find("the back key quits the game"), std::string::npos) << run.output;
}

} // namespace
