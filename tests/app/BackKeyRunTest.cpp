// The pause button, the overlay and the back key in the main scene, played
// headless through the program by tests/scenarios/pause_back.txt and judged
// from its dumps: pause holds game time, back resumes, back asks and saves,
// "no" declines, back twice returns to the title, and back twice there quits.

#include "support/ScenarioRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// Plays the scenario once and then checks its dumps in the order of play, each a snapshot of the
// objects shown, the time scale, the settings and the game state. Later checks lean on earlier
// ones: a value that is absent or running in one dump gives meaning to its change in the next. The
// screenshots, the missing last dump and the log are read at the end.
TEST(BackKeyRun, PausesResumesAsksAndGoesBackToTheTitleThenQuitsFromIt)
{
    const ScenarioRun run("pause_back");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    auto dump = [&](const std::string& name) { return run.dump(name); };

    const auto running = dump("running");
    EXPECT_FALSE(shown(running, "Canvas/title"));
    EXPECT_TRUE(shown(running, "Canvas/pauseBts/pause"));
    EXPECT_EQ(running["timeScale"], 20.0);

    const auto paused = dump("paused");
    EXPECT_TRUE(shown(paused, "Canvas/pauseBts/pusBt"));
    EXPECT_EQ(paused["timeScale"], 0.0);
    // Both dumps are taken during the pause, so equal game times show that the clock stands still,
    // beyond the time scale reading 0.
    EXPECT_EQ(dump("stillPaused")["gameTime"], paused["gameTime"]) << "no game time passes while paused";

    const auto resumed = dump("resumed");
    EXPECT_FALSE(shown(resumed, "Canvas/pauseBts/pusBt"));
    EXPECT_EQ(resumed["timeScale"], 20.0);
    EXPECT_FALSE(shown(resumed, "Canvas/aySure")) << "the back key only resumed";
    // This makes the GCount of 1 in the next dump proof that asking wrote it, not the earlier back
    // key.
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
    // Checked on a late dump, after the pause, the question and the return have all run.
    EXPECT_EQ(missedLookups(title), std::vector<std::string>{}) << "the pause, the back key and the way back find all they need";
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
        // file_size throws when the file is missing, so an absent picture fails the test as an
        // empty one does.
        EXPECT_GT(fs::file_size(run.dir() / (std::string(shot) + ".png")), 0u) << shot;
    }
    EXPECT_FALSE(fs::exists(run.dir() / "afterQuit.json")) << "the second back on the title ended the program";
    // A missing dump alone could also come from a run that stopped early; the log line ties the
    // end to the back key.
    const std::string log = readText(run.dir() / "data/veskelin.log");
    EXPECT_NE(log.find("the back key quits the game"), std::string::npos) << log;
}

} // namespace
