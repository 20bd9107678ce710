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

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace testing_support;

// Judges placed objects by comparing dumps taken before, during and after an effect, mostly
// through differences and margins instead of exact positions. Each test launches the program once,
// and two of them start it in the bug battle with a seed of their own. Screenshots are checked
// only for being there; the expectations rest on the dumps. The height read here tells floor from
// ceiling, since the character's y rises towards the ceiling.
float y(const json& dump) { return objectAt(dump, "playerCube")["position"][1].get<float>(); }
// Looks for the object first, so a missing one counts as inactive instead of reaching objectAt.
// EXPECT_FALSE(active(...)) therefore passes for a hidden and for a removed object alike; where
// removal itself matters, the tests ask hasObject.
bool active(const json& dump, const std::string& path) { return hasObject(dump, path) && objectAt(dump, path)["active"].get<bool>(); }

// Adds the picture's name to the message, because a failure is reported at this line and not at
// the caller's.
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
    // Both values come from the same dump, so the particle system must already have been given the
    // current drop value, not the one of an earlier step.
    EXPECT_EQ(objectAt(later, rain)["behaviours"]["ParticleSystem"]["rateOverTime"].get<float>(), dropAfter);

    const auto before = run.dump("spring_down_before");
    const auto thrown = run.dump("spring_down_thrown");
    const auto back = run.dump("spring_down_back");
    EXPECT_GT(y(before), 1.0f) << "head-down on the ceiling";
    EXPECT_LT(y(thrown), y(before) - 1.0f) << "thrown down, off the ceiling";
    EXPECT_NEAR(y(back), y(before), 0.05f) << "and back on it";
    // A negative vertical scale means the character is drawn head-down. Height alone could not
    // tell a throw from two flips of gravity, so the orientation is checked too.
    EXPECT_LT(objectAt(back, "playerCube")["scale"][1].get<float>(), 0) << "still head-down: a throw is not a flip";
    expectShot(run, "rain");
    expectShot(run, "spring_down");
}

// These expectations hold for one outcome of the spring's random appearance. A change that alters
// the random sequence before this chunk can take the spring away, and the lookup of its sensor
// then fails.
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
    // 1.2 has no exact binary form, so the comparison allows for float rounding.
    EXPECT_FLOAT_EQ(spring["jn"].get<float>(), 1.2f);
    EXPECT_GT(y(thrown), y(before) + 1.0f);
    EXPECT_NEAR(y(after), y(before), 0.02f) << "back on the floor";
    // The throw must neither cost nor give a heart.
    EXPECT_EQ(after["state"]["heartN"], before["state"]["heartN"]);
    expectShot(run, "random_spring");
}

TEST(PlacementsInPlay, TheLastChunkOfStageTwoOffersAHeartThatComesOnToTheCharacter)
{
    const ScenarioRun run("heart_offer");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    const auto made = run.dump("offer_made");
    const auto taken = run.dump("offer_taken");
    // Taking up the offer moves the heart from the chunk's path to one under "basic". The chunk's
    // own entry must then be inactive or gone, or the heart would be there twice.
    EXPECT_TRUE(active(made, "basic/itemHeart")) << "the offered heart left its chunk";
    EXPECT_FALSE(active(made, "setNorm(Clone)/itemHeart1")) << "one of the two";
    // Asks for absence, not inactivity: a heart that was only hidden would fail.
    EXPECT_FALSE(hasObject(taken, "basic/itemHeart")) << "taken";
    // Compared with the dump before, so the check does not depend on how many hearts the run has
    // by then.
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
    // The dump has to fall inside the count-up: the final number is 5, so 1 to 4 pass, while 0
    // means it has not begun and 5 that it is already over.
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 5) << "counting up";
    EXPECT_EQ(objectAt(after, counter)["text"], std::to_string(after["state"]["flowerN"].get<int>()));
    EXPECT_EQ(after["state"]["flowerN"], 5);
    int gems = 0;
    // The comparison adds 1 for each matching path and 0 otherwise.
    for (const auto& o : after["objects"]) gems += o["path"] == "basic/rr_gem_rwd(Clone)";
    EXPECT_EQ(gems, 0) << "the gems went again";
    int gemsCounting = 0;
    for (const auto& o : counting["objects"]) gemsCounting += o["path"] == "basic/rr_gem_rwd(Clone)";
    // Gives the zero above its meaning: without gems seen during the count, their absence
    // afterwards would prove nothing.
    EXPECT_GT(gemsCounting, 0) << "gems fly while it counts";
    EXPECT_TRUE(active(counting, "basic/rollobj/objitemui/ptc")) << "the reward's item shows, sparkling";
    EXPECT_FALSE(hasObject(after, "basic/rollobj/objitemui")) << "and goes";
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
    // More than 30 must be left for a bite of 30 to leave the player alive; exactly 30 would not
    // do.
    EXPECT_GT(health(full)["health"].get<float>(), 30) << "a bite of 30 is survived";
    EXPECT_TRUE(hasObject(full, "menu/storeItemButtonkorinsam")) << "the item stays in play";
    EXPECT_FALSE(hasObject(full, "menu/storeItemButtonkorinsam/use")) << "its fast healing is used up";
    expectShot(run, "ginseng");

    const auto over = run.dump("game_over");
    EXPECT_EQ(over["timeScale"], 0);
    const auto& drizzle = objectAt(over, "gameOver(Clone)/drizzle")["behaviours"]["particleRunUnscaledTime"];
    // Game time stands still at scale 0, so a drizzle stepped by it would fall behind. Its last
    // step must lie within 0.05 seconds of the dump's real time.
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
    // The preview opens on top of the pause, so both are active in the same dump.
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
    // A panel that only covered the title would leave the scale at 20. Closing has to restore the
    // 20, not the default of 1.
    EXPECT_EQ(open["timeScale"], 0) << "the panel stops game time";
    EXPECT_EQ(closed["timeScale"], 20) << "and gives the base time scale back";
}

TEST(PlacementsInPlay, HighlightsPlayAndComeToRestWhenSwitchedOff)
{
    const ScenarioRun run("highlights_look");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    auto scale = [&](const json& dump, const char* path) { return objectAt(dump, path)["scale"][0].get<float>(); };
    auto lit = [&](const json& dump, const char* path) { return objectAt(dump, path)["behaviours"]["Animator"]["enabled"].get<bool>(); };
    // Index 2 is the blue channel: 1 for the white label at rest, low when it turns gold.
    auto blue = [&](const json& dump) { return objectAt(dump, "Canvas/score")["behaviours"]["Text"]["color"][2].get<float>(); };

    EXPECT_LT(scale(run.dump("title_pop"), "Canvas/title"), 0.99f) << "the title pops in as the story closes";
    EXPECT_FLOAT_EQ(scale(run.dump("title_rest"), "Canvas/title"), 1);
    EXPECT_EQ(objectAt(run.dump("title_rest"), "Canvas/title")["behaviours"]["Animator"]["animationSet"], "title");

    // The label pulses, and a single dump may catch it while it is white. The lowest blue of four
    // dumps is judged instead; starting from 1, a label that never changes stays at 1 and fails
    // the check below 0.5.
    float bluest = 1;
    for (const char* name : {"best_a", "best_b", "best_c", "best_d"}) {
        const auto dump = run.dump(name);
        EXPECT_EQ(objectAt(dump, "Canvas/score")["text"].get<std::string>().rfind("Best: ", 0), 0u) << name;
        EXPECT_TRUE(lit(dump, "Canvas/score")) << name;
        bluest = std::min(bluest, blue(dump));
    }
    EXPECT_LT(bluest, 0.5f) << "the best's label flashes gold";
    const auto back = run.dump("back_title");
    EXPECT_FALSE(lit(back, "Canvas/score")) << "the abandoned run's count-up does not light it again";
    EXPECT_FLOAT_EQ(blue(back), 1) << "white at rest";

    // The same sampling for size, with the largest of four scales: a button that never grows stays
    // at 1 and misses the 1.03.
    float leaderboard = 1;
    float achievements = 1;
    for (const char* name : {"glow_a", "glow_b", "glow_c", "glow_d"}) {
        const auto dump = run.dump(name);
        EXPECT_TRUE(lit(dump, "Canvas/title/leaderb")) << name;
        EXPECT_TRUE(lit(dump, "Canvas/title/achiev")) << name;
        leaderboard = std::max(leaderboard, scale(dump, "Canvas/title/leaderb"));
        achievements = std::max(achievements, scale(dump, "Canvas/title/achiev"));
    }
    EXPECT_GT(leaderboard, 1.03f) << "the leaderboard button glows";
    EXPECT_GT(achievements, 1.03f) << "the achievement button glows";
    const auto off = run.dump("glow_off");
    EXPECT_FALSE(lit(off, "Canvas/title/leaderb"));
    EXPECT_FLOAT_EQ(scale(off, "Canvas/title/leaderb"), 1) << "pressed: back at rest";
    // Pressing one button must put out its own highlight and leave the other's running.
    EXPECT_TRUE(lit(off, "Canvas/title/achiev"));
    for (const char* shot : {"title_pop", "best_pulse", "best_rest", "buttons_glow", "glow_off"}) expectShot(run, shot);
}

TEST(PlacementsInPlay, TheLargeBossReachesThePlayerAndTheFightWithItLasts)
{
    const ScenarioRun run("boss_fight", "--scene killBugEvent --seed 3");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    auto bossX = [](const json& dump) { return objectAt(dump, "bossBugHulk(Clone)")["position"][0].get<float>(); };
    auto health = [](const json& dump) { return objectAt(dump, "player")["behaviours"]["bugPlayerHealth"]["health"].get<float>(); };
    // Taken once and used as the yardstick for all later dumps. The boss comes from the side of
    // larger x, so its distance is its x minus this value.
    const float playerX = objectAt(run.dump("boss_coming"), "player")["position"][0].get<float>();
    const auto coming = run.dump("boss_coming");
    const auto met = run.dump("boss_met");
    const auto back = run.dump("boss_backs_off");
    const auto again = run.dump("boss_again");
    EXPECT_GT(bossX(coming), playerX + 3) << "on its way, past where the old rock stopped it";
    EXPECT_FLOAT_EQ(health(coming), 53);
    EXPECT_LT(bossX(met), playerX + 1.5f) << "at the player";
    // From the full 53 one bite of 8 leaves 45, so a second bite before this dump would fail the
    // check.
    EXPECT_FLOAT_EQ(health(met), 53 - 8) << "one bite of the scene's boss damage";
    // The retreat is measured from where the boss met the player. Together with the next check it
    // shows a full cycle of biting, backing off and returning, not a boss that stays put.
    EXPECT_GT(bossX(back), bossX(met) + 1) << "it backs off";
    EXPECT_LT(bossX(again), playerX + 1.5f) << "and comes back";
    EXPECT_GT(health(again), 0) << "the fight lasts";
    // A lost battle stops game time at 0, as the ginseng test shows, so a scale of 1 means the
    // fight is still going on.
    EXPECT_FLOAT_EQ(again["timeScale"].get<float>(), 1);
    expectShot(run, "boss_met");
    expectShot(run, "boss_again");
}
