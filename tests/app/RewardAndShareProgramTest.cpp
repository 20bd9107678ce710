// The reward videos and the share preview in the main scene, played headless
// through the program by tests/scenarios/reward_video.txt and share_look.txt
// and judged from their dumps and the data folder.

#include "support/Program.hpp"
#include "support/TempDir.hpp"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Plays a named scenario in a fresh folder and lets the tests read the dumps it wrote. `play` has
// to come first, since it sets the `dir` that `dump` and the file checks use.
class RewardAndShare : public ::testing::Test {
protected:
    fs::path dir;

    // servicesJson, when given, is the data folder's services.json.
    void play(const std::string& name, const std::string& servicesJson = {})
    {
        dir = testing_support::tempDir("veskelin-services-" + name);
        // Three tests play `reward_video` and so get the same folder name. Emptying it keeps saved
        // data from one of them out of the next.
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        // This has to be written before the program starts. Without the argument no services.json
        // is made.
        if (!servicesJson.empty()) std::ofstream(dir / "data" / "services.json") << servicesJson;
        const fs::path script = testing_support::writeScenario(name, dir);
        auto run = testing_support::runProgram("--headless --seed 5 --data-dir " + (dir / "data").string() + " --script " + script.string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }

    nlohmann::json dump(const std::string& name) const
    {
        return nlohmann::json::parse(testing_support::readText(dir / (name + ".json")));
    }
};

// Keeps the order and the repeats of the log, so comparing the result checks the whole sequence
// and not just which events occurred.
std::vector<std::string> adEvents(const nlohmann::json& dump)
{
    std::vector<std::string> out;
    for (const auto& e : dump["services"]["ads"]) out.push_back(e["event"].get<std::string>());
    return out;
}

TEST_F(RewardAndShare, WatchedVideosGrantFlowersThenAHeartWithANewRun)
{
    play("reward_video");
    const auto flowers = dump("after_flowers");
    EXPECT_EQ(flowers["state"]["flowerN"], 5);
    // The same 5 is looked for in the live state and in the settings, so the reward must also have
    // been stored.
    EXPECT_EQ(flowers["settings"]["flowerN"]["value"], 5);
    // The closing `load` and `loaded` come after `closed`: once a video has been watched, the next
    // one is fetched without being asked for.
    EXPECT_EQ(adEvents(flowers), (std::vector<std::string>{"initialized", "load", "loaded", "opening", "started", "rewarded",
                                                          "closed", "load", "loaded"}));
    EXPECT_EQ(flowers["services"]["remote"]["intersAdAprN"], 3) << "no address configured: the defaults";

    const auto heart = dump("after_heart");
    EXPECT_EQ(heart["state"]["heartN"], 1);
    // The count covers both videos, the one for flowers and the one for the heart.
    EXPECT_EQ(heart["state"]["rwdView"], 2);
    EXPECT_EQ(heart["state"]["vad"], 0) << "the new run took the heart";
    for (const auto& o : heart["objects"]) {
        if (o["path"] == "Canvas/result") {
            EXPECT_FALSE(o["active"].get<bool>()) << "the new run hides the result";
        }
    }
    for (const char* shot : {"promo_countdown", "promo_earned", "result_offer", "heart_video", "heart_granted"}) {
        EXPECT_TRUE(fs::exists(dir / (std::string(shot) + ".png"))) << shot;
    }
}

TEST_F(RewardAndShare, WithNoVideoTheButtonStaysOffAndNothingIsGranted)
{
    play("reward_video", R"({"rewardVideo": "noVideo"})");
    const auto flowers = dump("after_flowers");
    EXPECT_EQ(flowers["state"]["flowerN"], 0);
    // The list ends at the failure: no video opens, no reward follows and no second load is tried
    // before this dump.
    EXPECT_EQ(adEvents(flowers), (std::vector<std::string>{"initialized", "load", "failedToLoad"}));
    for (const auto& o : flowers["objects"]) {
        if (o["path"] == "CanvasTop/message_sm") {
            EXPECT_TRUE(o["active"].get<bool>()) << "the not-ready message";
        }
    }
    EXPECT_EQ(dump("after_heart")["state"]["rwdView"], 0);
}

TEST_F(RewardAndShare, RemoteValuesFetchedFromAFileAreActiveAtTheNextLaunch)
{
    // The served file needs a folder of its own, because `play` empties `dir` after this file has
    // been written.
    const fs::path served = testing_support::tempDir("veskelin-served") / "remote.json";
    fs::create_directories(served.parent_path());
    std::ofstream(served) << R"({"intersAdAprN": 9})";
    play("reward_video", R"({"remoteConfig": "file://)" + served.string() + R"("})");
    const auto after = dump("after_flowers");
    // The default is 3, so a 9 can only have come from the served file.
    EXPECT_EQ(after["services"]["remote"]["intersAdAprN"], 9) << "fetched and activated for the next read";
    for (const auto& o : after["objects"]) {
        if (o["path"] == "Admanager") {
            EXPECT_EQ(o["behaviours"]["AdManager"]["videok"], 3) << "this launch read the defaults";
        }
    }
    EXPECT_TRUE(fs::exists(dir / "data" / "remoteconfig.json"));
    // This folder lies outside `dir`, so it is removed here by hand.
    fs::remove_all(served.parent_path());
}

TEST_F(RewardAndShare, ThePictureIsWrittenAndClosingThePreviewRestoresTime)
{
    play("share_look");
    const auto shared = dump("share");
    EXPECT_TRUE(fs::exists(dir / "data" / "sS.png"));
    EXPECT_EQ(shared["timeScale"], 20.0);
    bool noted = false;
    // One matching line anywhere in the log is enough; once it is found, `||` skips the search in
    // the remaining lines.
    for (const auto& line : shared["log"]) noted = noted || line.get<std::string>().find("no share sheet") != std::string::npos;
    EXPECT_TRUE(noted);
}

} // namespace
