// Behaviours placed in the main scene and the bug battle, met in play through
// the program by their scenario scripts and judged from the dumps: rain over
// stage 4 and its ceiling spring, stage 8's spring that appears at random, the
// heart offer of stage 2's last chunk, the title's flower video and its
// counter, the ginseng of the bug battle with its drifting clouds and its
// game-over drizzle, the volume panel's stop of game time, the character
// list's "chaSelect", and a share from the pause.

#include "support/ScenarioRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace testing_support;

float y(const json& dump) { return objectAt(dump, "playerCube")["position"][1].get<float>(); }
bool active(const json& dump, const std::string& path) { return hasObject(dump, path) && objectAt(dump, path)["active"].get<bool>(); }

void expectShot(const ScenarioRun& run, const char* shot) { EXPECT_TRUE(fs::exists(run.dir() / (std::string(shot) + ".png"))) << shot; }

} // namespace

TEST(PlacementsInPlay, RainThickensOverStageFourAndItsCeilingSpringThrowsTheCharacterOffAndBack)
{
    const ScenarioRun run("rain_springs_look");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    const auto start = run.dump("rain_start");
    const auto later = run.dump("rain_later");
    const std::string rain = "stage4_5(Clone)/rain";
    const float dropBefore = objectAt(start, rain)["behaviours"]["_rainControl"]["drop"].get<float>();
    const float dropAfter = objectAt(later, rain)["behaviours"]["_rainControl"]["drop"].get<float>();
    EXPECT_GT(dropAfter, dropBefore + 5) << "the rain thickens while the chunk passes";
    EXPECT_EQ(objectAt(later, rain)["behaviours"]["ParticleSystem"]["rateOverTime"].get<float>(), dropAfter);

    const auto before = run.dump("spring_down_before");
    const auto thrown = run.dump("spring_down_thrown");
    const auto back = run.dump("spring_down_back");
    EXPECT_GT(y(before), 1.0f) << "head-down on the ceiling";
    EXPECT_LT(y(thrown), y(before) - 1.0f) << "thrown down, off the ceiling";
    EXPECT_NEAR(y(back), y(before), 0.05f) << "and back on it";
    EXPECT_LT(objectAt(back, "playerCube")["scale"][1].get<float>(), 0) << "still head-down: a throw is not a flip";
    expectShot(run, "rain");
    expectShot(run, "spring_down");
}

TEST(PlacementsInPlay, StageEightsRandomSpringStaysWithThisSeedAndThrowsOverTheChunk)
{
    const ScenarioRun run("random_spring_look");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    const auto before = run.dump("random_before");
    const auto thrown = run.dump("random_thrown");
    const auto after = run.dump("random_after");
    const auto& spring = objectAt(before, "stage8_9(Clone)/springUpRandom/holder/sensor")["behaviours"]["spring"];
    EXPECT_EQ(spring["randomAppear"], true);
    EXPECT_EQ(spring["wang"], 0) << "a normal one";
    EXPECT_FLOAT_EQ(spring["jn"].get<float>(), 1.2f);
    EXPECT_GT(y(thrown), y(before) + 1.0f);
    EXPECT_NEAR(y(after), y(before), 0.02f) << "back on the floor";
    EXPECT_EQ(after["state"]["heartN"], before["state"]["heartN"]);
    expectShot(run, "random_spring");
}

TEST(PlacementsInPlay, TheLastChunkOfStageTwoOffersAHeartThatComesOnToTheCharacter)
{
    const ScenarioRun run("heart_offer");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    const auto made = run.dump("offer_made");
    const auto taken = run.dump("offer_taken");
    EXPECT_TRUE(active(made, "basic/itemHeart")) << "the offered heart left its chunk";
    EXPECT_FALSE(active(made, "setNorm(Clone)/itemHeart1")) << "one of the two";
    EXPECT_FALSE(hasObject(taken, "basic/itemHeart")) << "taken";
    EXPECT_EQ(taken["state"]["heartN"].get<int>(), made["state"]["heartN"].get<int>() + 1);
    expectShot(run, "offer_heart");
}

TEST(PlacementsInPlay, TheTitlesFlowerVideoCountsItsFlowersUpOnTheCounterAndClearsItsGems)
{
    const ScenarioRun run("coin_counter");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    const auto before = run.dump("coins_before");
    const auto counting = run.dump("coins_counting");
    const auto after = run.dump("coins_after");
    const std::string counter = "Canvas/flower/coinN";
    EXPECT_EQ(objectAt(before, counter)["text"], "0");
    const int shown = std::stoi(objectAt(counting, counter)["text"].get<std::string>());
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 5) << "counting up";
    EXPECT_EQ(objectAt(after, counter)["text"], std::to_string(after["state"]["flowerN"].get<int>()));
    EXPECT_EQ(after["state"]["flowerN"], 5);
    int gems = 0;
    for (const auto& o : after["objects"]) gems += o["path"] == "basic/rr_gem_rwd(Clone)";
    EXPECT_EQ(gems, 0) << "the gems went again";
    expectShot(run, "coin_counter");
}

TEST(PlacementsInPlay, TheGinsengRaisesTheBugBattlesHealthAboveALargeBossBite)
{
    const ScenarioRun run("ginseng_look", "--scene killBugEvent --seed 3");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    auto health = [](const json& dump) { return objectAt(dump, "player")["behaviours"]["bugPlayerHealth"]; };
    const auto start = run.dump("ginseng_start");
    const auto full = run.dump("ginseng_full");
    EXPECT_EQ(health(start)["maxHp"], 53);
    EXPECT_GT(health(full)["health"].get<float>(), 30) << "a bite of 30 is survived";
    EXPECT_TRUE(hasObject(full, "menu/storeItemButtonkorinsam")) << "the item stays in play";
    EXPECT_FALSE(hasObject(full, "menu/storeItemButtonkorinsam/use")) << "its fast healing is used up";
    expectShot(run, "ginseng");

    const auto over = run.dump("game_over");
    EXPECT_EQ(over["timeScale"], 0);
    const auto& drizzle = objectAt(over, "gameOver(Clone)/drizzle")["behaviours"]["particleRunUnscaledTime"];
    EXPECT_NEAR(drizzle["lastTime"].get<double>(), over["realTime"].get<double>(), 0.05) << "stepped in real time";
    EXPECT_GT(objectAt(over, "scenery/cloud0")["position"][0].get<float>(),
              objectAt(start, "scenery/cloud0")["position"][0].get<float>() + 0.5f) << "the clouds drift";
    expectShot(run, "game_over");
}

TEST(PlacementsInPlay, TheShareButtonWorksFromThePauseAndThePauseStays)
{
    const ScenarioRun run("share_paused");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    const auto preview = run.dump("share_preview");
    const auto closed = run.dump("share_closed");
    EXPECT_TRUE(active(preview, "Canvas/ButtonSsImg")) << "the press reached the share button";
    EXPECT_TRUE(active(preview, "Canvas/pauseBts/pusBt"));
    EXPECT_FALSE(active(closed, "Canvas/ButtonSsImg"));
    EXPECT_EQ(closed["timeScale"], 0) << "still paused";
    EXPECT_TRUE(fs::exists(run.dir() / "data" / "sS.png"));
    expectShot(run, "share_paused");
}

TEST(PlacementsInPlay, TheVolumePanelStopsTheTitlesCourseWhileOpenAndTheListMarksTheCharacterSelection)
{
    const ScenarioRun run("sound_settings");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    const auto title = run.dump("title");
    const auto open = run.dump("volume");
    const auto closed = run.dump("volume_closed");
    EXPECT_TRUE(active(title, "Canvas/title/miniminiScroll View/chaSelect")) << "the camera stays while the list shows";
    EXPECT_EQ(title["timeScale"], 20);
    EXPECT_EQ(open["timeScale"], 0) << "the panel stops game time";
    EXPECT_EQ(closed["timeScale"], 20) << "and gives the base time scale back";
}
