// The launches through the program: a first launch opens on the story, whose
// close button leads to the title; once a run has been played the next launch
// opens on the title; the loading scene's bar fills, then the main scene runs.

#include "support/Program.hpp"
#include "support/ScenarioRun.hpp"
#include "support/TempDir.hpp"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the program headless in a folder that belongs to one test, then judges the JSON dumps its
// scripted runs leave behind. play writes a named scenario into its own subfolder, starts the
// program on it and checks the exit code; dump parses a file from that subfolder, and objectAt,
// shown and localY read single objects out of the result. The "data" folder stands beside those
// subfolders and is shared by the plays of one test, so a second launch meets what the first one
// saved. A dump can be read only after the play of the same name.
class StoryLaunch : public ::testing::Test {
protected:
    fs::path dir = testing_support::tempDir("veskelin-story-launch");

    StoryLaunch()
    {
        // Anything left at this path goes first: old data would turn the test's first launch into
        // a later one.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }

    void play(const std::string& name, const std::string& arguments = "")
    {
        // A second play of the same name reuses this folder, so read the first run's dumps before
        // starting it.
        const fs::path out = dir / name;
        fs::create_directories(out);
        const fs::path script = testing_support::writeScenario(name, out);
        auto run = testing_support::runProgram("--headless --seed 5 --data-dir " + (dir / "data").string() + " --script " +
                                              script.string() + arguments);
        // ASSERT returns from play alone, which must therefore return void; the calling test
        // carries on after a failure.
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    nlohmann::json dump(const std::string& name, const std::string& file) const
    {
        return nlohmann::json::parse(testing_support::readText(dir / name / (file + ".json")));
    }
};

// Hands back a reference into the caller's dump, so the dump has to outlive it.
const nlohmann::json& objectAt(const nlohmann::json& dump, const std::string& path)
{
    for (const auto& o : dump["objects"]) {
        if (o["path"] == path) return o;
    }
    // Static, because a reference to it leaves the function. A missing path is recorded as a
    // failure without stopping the test.
    static const nlohmann::json none = nlohmann::json::object();
    ADD_FAILURE() << "no object " << path;
    return none;
}

// A misspelt path can't pass as hidden: it gives false here, but objectAt has already failed the
// test.
bool shown(const nlohmann::json& dump, const std::string& path) { return objectAt(dump, path).value("active", false); }

float localY(const nlohmann::json& dump, const std::string& path) { return objectAt(dump, path)["position"][1].get<float>(); }

TEST_F(StoryLaunch, AFirstLaunchTellsTheStoryAndTheNextAfterARunOpensOnTheTitle)
{
    play("story_look");
    const auto open = dump("story_look", "story_open");
    EXPECT_TRUE(shown(open, "Canvas/story_full"));
    EXPECT_FALSE(shown(open, "Canvas/title"));
    EXPECT_EQ(open["settings"]["stry"]["value"], 1);
    EXPECT_FLOAT_EQ(open["timeScale"].get<float>(), 20);
    EXPECT_FLOAT_EQ(open["state"]["currentT"].get<float>(), 20);
    EXPECT_GT(localY(dump("story_look", "story_drift"), "Canvas/story_full/storyTxt2"),
              localY(open, "Canvas/story_full/storyTxt2"))
        << "the story text drifts up";

    const auto title = dump("story_look", "title");
    EXPECT_EQ(testing_support::missedLookups(title), std::vector<std::string>{}) << "the story and the title find all they need";
    EXPECT_FALSE(shown(title, "Canvas/story_full"));
    EXPECT_TRUE(shown(title, "Canvas/title"));
    EXPECT_TRUE(shown(title, "Canvas/title/titleVesk/titleMyungE"));
    EXPECT_FALSE(shown(title, "Canvas/title/titleVesk/titleMyungK"));
    // rfind with start 0 can match only at the very front, so a result of 0 means the text begins
    // with "ver ".
    EXPECT_EQ(objectAt(title, "Canvas/title/version").value("text", "").rfind("ver ", 0), 0u);

    play("story_look", " --lang ko");  // the same data folder: a run has been played, the story seen
    const auto again = dump("story_look", "story_open");
    EXPECT_FALSE(shown(again, "Canvas/story_full"));
    EXPECT_TRUE(shown(again, "Canvas/title"));
    EXPECT_TRUE(shown(again, "Canvas/title/titleVesk/titleMyungK")) << "the Korean title image";
    EXPECT_FALSE(shown(again, "Canvas/title/titleVesk/titleMyungE"));
    auto usable = [](const nlohmann::json& d) { return objectAt(d, "Canvas/title/rewardAd")["behaviours"]["Button"]["interactable"].get<bool>(); };
    EXPECT_TRUE(usable(again)) << "the flower video's \"+\", shown before the video loaded, turns on once it has";
}

TEST_F(StoryLaunch, TheLoadingSceneFillsItsBarThenTheMainSceneRuns)
{
    // The fixture is built anew for this test, so the data folder is empty and the story is still
    // due after loading.
    play("loading_look", " --scene loading");
    const auto loading = dump("loading_look", "loading");
    EXPECT_EQ(loading["scene"], "loading");
    // The dump has to catch the bar partway: an empty or a full bar fails the two checks below.
    const float fill = objectAt(loading, "Canvas/barFrame/bar")["behaviours"]["Image"]["fillAmount"].get<float>();
    EXPECT_GT(fill, 0);
    EXPECT_LT(fill, 1);
    const auto loaded = dump("loading_look", "loaded");
    EXPECT_EQ(loaded["scene"], "veskelin");
    EXPECT_TRUE(shown(loaded, "Canvas/story_full")) << "a first launch, through the loading scene too";
}

} // namespace
