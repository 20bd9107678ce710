// Keyboard, gamepad and desktop settings played through the program by the
// scenario scripts of tests/scenarios: a run on a virtual gamepad alone, the
// menus by keyboard alone, rebinding and its refusals, an assisted run kept off
// the leaderboard, the pause on focus loss, and saved settings after a relaunch.

#include "support/ScenarioRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// Plays named scripts through the real program and judges each from the JSON dumps, files and log
// the launch leaves behind. A launch must exit with code 0 before its dumps are read, since they
// mean little after a failed run. Most tests here hold a ScenarioRun, which stands alone; tests on
// the Relaunch fixture launch several scripts on one data folder, so the order of their play calls
// is part of what they check. Expectations address objects by full path, so renaming or moving an
// object in the scene breaks them. The sign of the gravityScale read here tells which way the
// character falls: negative is flipped.
float gravity(const nlohmann::json& dump) { return objectAt(dump, "playerCube")["behaviours"]["Body2D"]["gravityScale"]; }

std::string labelOf(const nlohmann::json& dump, const std::string& button) { return textOf(dump, button + "/label"); }

// Several launches of the program sharing one data folder, as a player's relaunch.
class Relaunch : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the launches within one test share this
    // folder but two tests do not inherit from each other. The constructor empties it too, in case
    // an interrupted run left files behind.
    fs::path dir = tempDir("veskelin-relaunch");
    Relaunch()
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Relaunch() override { fs::remove_all(dir); }

    // Dumps go to a subfolder named after the script, while the data folder is the same at each
    // launch: playing "rebinding" and then "rebinding_relaunch" keeps both sets of dumps apart but
    // lets the second launch read what the first saved. It returns void because ASSERT_EQ leaves
    // the function without a value.
    void play(const std::string& name)
    {
        const fs::path out = dir / name;
        fs::create_directories(out);
        const fs::path script = writeScenario(name, out);
        const auto run = runProgram(std::string("--headless ") + scenarioSeed + " --data-dir " + (dir / "data").string() +
                                    " --script " + script.string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    nlohmann::json dump(const std::string& name, const std::string& file) const
    {
        return nlohmann::json::parse(readText(dir / name / (file + ".json")));
    }
};

} // namespace

TEST(DesktopControls, AWholeRunOnAVirtualGamepadAlone)
{
    const ScenarioRun run("gamepad_run");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;

    const auto title = run.dump("title");
    EXPECT_TRUE(shown(title, "Canvas/title")) << "A closed the first-launch story";
    EXPECT_EQ(title["focus"], "Canvas/title/startBt");
    // The dump is const, so the key has to exist: the const operator[] of nlohmann::json does not
    // insert a null for a missing one.
    EXPECT_TRUE(title["focusShown"]);

    const auto flipped = run.dump("flipped"), landed = run.dump("landed");
    EXPECT_FALSE(shown(flipped, "Canvas/title")) << "A on Start began the run";
    EXPECT_LT(gravity(flipped), 0) << "A flips gravity in play";
    EXPECT_GT(gravity(landed), 0) << "and back";

    const auto paused = run.dump("paused"), resumed = run.dump("resumed");
    EXPECT_TRUE(shown(paused, "Canvas/pauseBts/pusBt"));
    // A run's normal time scale is 20 and a pause sets 0. The JSON library compares numbers by
    // value, so a dumped 0 equals 0.0.
    EXPECT_EQ(paused["timeScale"], 0.0);
    EXPECT_FALSE(shown(resumed, "Canvas/pauseBts/pusBt"));
    EXPECT_EQ(resumed["timeScale"], 20.0);

    const auto result = run.dump("result");
    EXPECT_TRUE(shown(result, "Canvas/result")) << "the block's hit cost the one heart";
    EXPECT_EQ(result["focus"], "Canvas/result/retry");

    const auto continued = run.dump("continue");
    EXPECT_FALSE(shown(continued, "Canvas/result")) << "A on Retry continued";
    EXPECT_EQ(continued["timeScale"], 20.0);

    const auto clear = run.dump("clear");
    EXPECT_TRUE(shown(clear, "Canvas/clr")) << "the continue's pad flips reached the stage's end";
}

TEST(DesktopControls, TheMenusByKeyboardAloneThroughTheShopAPurchaseAndTheSettings)
{
    const ScenarioRun run("keyboard_menus");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;

    const auto title = run.dump("title");
    EXPECT_EQ(title["focus"], "Canvas/title/startBt");
    EXPECT_EQ(title["state"]["miniN"], 1) << "Right on the character list centred the next character";
    const auto shop = run.dump("shop");
    EXPECT_TRUE(shown(shop, "Canvas/title/item"));
    EXPECT_EQ(shop["focus"], "Canvas/title/item/tems/hat") << "an opened panel puts the focus on its first button";
    EXPECT_EQ(run.dump("dialog")["focus"], "Canvas/title/miniminiScroll View/buyok");

    const auto bought = run.dump("bought");
    EXPECT_EQ(bought["state"]["flowerN"], 15) << "the hat cost 5 of 20 flowers";
    // The saved value is text, and a JSON number 100 would not equal the string "100".
    EXPECT_EQ(bought["settings"]["cha0"]["value"], "100");
    EXPECT_EQ(bought["focus"], "Canvas/title/item/tems/hat") << "closing the dialog gave the shop its focus back";

    const auto closed = run.dump("shop_closed");
    EXPECT_FALSE(shown(closed, "Canvas/title/item"));
    EXPECT_EQ(closed["focus"], "Canvas/title/shopBt");

    const auto settings = run.dump("settings");
    EXPECT_TRUE(shown(settings, "Canvas/settings"));
    EXPECT_EQ(settings["focus"], "Canvas/settings/box/rows/language/value");
    const auto changed = run.dump("settings_changed");
    EXPECT_EQ(labelOf(changed, "Canvas/settings/box/rows/scaleMode/value"), "Crisp") << "Return on the scaling row";
    EXPECT_EQ(changed["focus"], "Canvas/settings/box/rows/focusPause/value") << "Tab moved on";
    // Read after the program has exited, so this shows the choice reached the disk. The quotes in
    // the pattern match the stored lower-case value, not the label "Crisp".
    EXPECT_NE(readText(run.dir() / "data" / "desktop.json").find("\"crisp\""), std::string::npos);

    const auto back = run.dump("back");
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the lookups that missed.
    EXPECT_EQ(missedLookups(back), std::vector<std::string>{}) << "the menus find all they need";
    EXPECT_FALSE(shown(back, "Canvas/settings"));
    EXPECT_EQ(back["focus"], "Canvas/title/ButtonSettings") << "closing returned the focus where it was";
}

TEST_F(Relaunch, RebindingRefusesToUnbindConfirmOrBackAndKeepsWhatItMade)
{
    play("rebinding");
    const auto refusedPad = dump("rebinding", "refused_pad");
    EXPECT_EQ(textOf(refusedPad, "Canvas/controls/box/status"), "Refused: Confirm would have nothing left to press.");
    EXPECT_EQ(labelOf(refusedPad, "Canvas/controls/box/rows/back/pad"), "B, Back");
    // Fire2 is the confirm row and A is its one pad button. Giving A to back would leave confirm
    // with none, so both rows must read as they did before the attempt.
    EXPECT_EQ(labelOf(refusedPad, "Canvas/controls/box/rows/Fire2/pad"), "A");

    const auto onReturn = dump("rebinding", "back_on_return");
    EXPECT_EQ(labelOf(onReturn, "Canvas/controls/box/rows/back/keys"), "Enter");
    // Confirm starts with two keys, "Enter, Num Enter", as the reset below shows. Taking Enter
    // leaves Num Enter, so the move is allowed; taking that one as well would leave nothing, which
    // is the refusal checked next. On the back row the new key replaces Esc instead of joining it.
    EXPECT_EQ(labelOf(onReturn, "Canvas/controls/box/rows/Fire2/keys"), "Num Enter") << "Return moved from confirm to back";

    const auto refusedKey = dump("rebinding", "refused_key");
    EXPECT_EQ(textOf(refusedKey, "Canvas/controls/box/status"), "Refused: Confirm would have nothing left to press.");
    EXPECT_EQ(labelOf(refusedKey, "Canvas/controls/box/rows/back/keys"), "Enter");
    EXPECT_EQ(labelOf(refusedKey, "Canvas/controls/box/rows/Fire2/keys"), "Num Enter");

    EXPECT_EQ(labelOf(dump("rebinding", "tap_on_x"), "Canvas/controls/box/rows/Fire1/pad"), "X");

    play("rebinding_relaunch");
    // The dumps are read in the order of the presses: gravity is still positive after A and turns
    // negative after X. By default A stands on both the Fire1 and Fire2 rows, so moving Fire1 to X
    // takes the flip from A but leaves it as confirm.
    EXPECT_GT(gravity(dump("rebinding_relaunch", "a_in_run")), 0) << "A no longer flips";
    EXPECT_LT(gravity(dump("rebinding_relaunch", "x_in_run")), 0) << "X, saved last launch, does";
    const auto reset = dump("rebinding_relaunch", "reset");
    EXPECT_EQ(missedLookups(reset), std::vector<std::string>{}) << "the controls panel finds all it needs";
    EXPECT_EQ(labelOf(reset, "Canvas/controls/box/rows/Fire1/pad"), "A");
    EXPECT_EQ(labelOf(reset, "Canvas/controls/box/rows/back/keys"), "Esc");
    EXPECT_EQ(labelOf(reset, "Canvas/controls/box/rows/Fire2/keys"), "Enter, Num Enter");
}

TEST(DesktopControls, AnAssistedRunIsMarkedAndKeptOffTheLeaderboard)
{
    const ScenarioRun assisted("assisted_run");
    ASSERT_EQ(assisted.result().exitCode, 0) << assisted.result().output;
    // The control for the run above: without its posted score, an empty leaderboard list in the
    // assisted run could just mean that nothing is ever posted.
    const ScenarioRun plain("unassisted_run");
    ASSERT_EQ(plain.result().exitCode, 0) << plain.result().output;

    EXPECT_EQ(labelOf(assisted.dump("settings"), "Canvas/settings/box/rows/speed/value"), "70%");
    const auto running = assisted.dump("running");
    EXPECT_TRUE(running["state"]["assisted"]);
    EXPECT_EQ(running["timeScale"], 20.0) << "the game's own scale is untouched";
    // Measures speed as game time passed over real time passed between two dumps, so whatever
    // happened before the first one cancels out. At 70% the expected rate is 0.7 * 20 = 14 game
    // seconds per real second, while the reported timeScale stays 20.
    const auto later = assisted.dump("later");
    const double rate = (later["gameTime"].get<double>() - running["gameTime"].get<double>()) /
                        (later["realTime"].get<double>() - running["realTime"].get<double>());
    EXPECT_NEAR(rate, 0.7 * 20, 0.01) << "game time runs at 70% of the base scale";

    const auto result = assisted.dump("result"), plainResult = plain.dump("result");
    EXPECT_TRUE(shown(result, "Canvas/result"));
    EXPECT_TRUE(shown(result, "Canvas/result/box/assisted/label"));
    EXPECT_FALSE(shown(plainResult, "Canvas/result/box/assisted/label"));

    const auto saved = assisted.dump("saved"), plainSaved = plain.dump("saved");
    EXPECT_GT(saved["state"]["Bscore"].get<int>(), 0) << "the score is the player's";
    EXPECT_EQ(saved["settings"]["Bscore"]["value"], saved["state"]["Bscore"]) << "and saved";
    EXPECT_TRUE(saved["services"]["leaderboards"].empty()) << saved["services"]["leaderboards"].dump();
    EXPECT_FALSE(plainSaved["services"]["leaderboards"].empty()) << "the same run without an assist is posted";
}

TEST(DesktopControls, LosingFocusPausesARunUntilThePlayerResumesUnlessTurnedOff)
{
    const ScenarioRun run("focus_pause");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    // "refocused" is in the list because getting the focus back must not resume the run by itself;
    // that takes the player's own key.
    for (const char* name : {"blurred", "refocused", "minimised"}) {
        const auto d = run.dump(name);
        EXPECT_TRUE(shown(d, "Canvas/pauseBts/pusBt")) << name;
        EXPECT_EQ(d["timeScale"], 0.0) << name;
    }
    EXPECT_EQ(run.dump("resumed")["timeScale"], 20.0) << "P resumed";
    EXPECT_EQ(labelOf(run.dump("option_off"), "Canvas/settings/box/rows/focusPause/value"), "Off");
    const auto off = run.dump("blurred_off");
    EXPECT_FALSE(shown(off, "Canvas/pauseBts/pusBt"));
    EXPECT_EQ(off["timeScale"], 20.0);
}

TEST_F(Relaunch, TheVolumeSlidersShowTheirSavedLevelsAfterARelaunch)
{
    // The first launch leaves the levels in the shared data folder, and the second is the one
    // judged.
    play("volume_relaunch");
    play("volume_shown");
    const auto launched = dump("volume_shown", "launched");
    EXPECT_EQ(launched["state"]["soundvol"], -15.0);
    EXPECT_EQ(launched["state"]["musicvol"], -80.0);
    auto value = [](const nlohmann::json& d, const std::string& path) {
        return objectAt(d, path)["behaviours"]["Slider"]["value"].get<float>();
    };
    const auto volume = dump("volume_shown", "volume");
    EXPECT_EQ(value(volume, "Canvas/volume/box/soundSlider"), -15.0f);
    // The saved -80 lies below the slider's left end of -30, so the slider can't show it as it is.
    // Opening a panel must not write the clamped -30 back, which the last check of this test
    // covers. Both values are exact in a float, so plain equality is enough.
    EXPECT_EQ(value(volume, "Canvas/volume/box/musicSlider"), -30.0f) << "off shows at the track's left end";
    const auto settings = dump("volume_shown", "settings");
    EXPECT_EQ(value(settings, "Canvas/settings/box/soundSlider"), -15.0f);
    EXPECT_EQ(value(settings, "Canvas/settings/box/musicSlider"), -30.0f);
    EXPECT_EQ(settings["state"]["musicvol"], -80.0) << "showing the level does not change it";
}

TEST(DesktopControls, TheSettingsMenuInEveryLanguageAndTheFocusMarkOfEachDevice)
{
    const ScenarioRun run("settings_look");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    const std::pair<const char*, const char*> headings[] = {{"en", "Settings"}, {"ko", "설정"}, {"ja", "設定"}};
    for (const auto& [language, heading] : headings) {
        const auto d = run.dump(language);
        EXPECT_EQ(textOf(d, "Canvas/settings/box/heading"), heading) << language;
        EXPECT_EQ(d["state"]["loclang"], language);
        EXPECT_EQ(objectAt(d, "Canvas/title/titleVesk/titleMyungK")["activeSelf"], std::string(language) == "ko")
            << "the title image follows at once: " << language;
    }
    // Plain auto copies the array, so it does not depend on the lifetime of the dump it came from.
    const auto opened = run.dump("opened")["services"]["openedAddresses"];
    // Fatal, because the next check indexes the first entry.
    ASSERT_EQ(opened.size(), 1u) << opened.dump();
    const std::string folder = fs::weakly_canonical(run.dir() / "data").string();
    EXPECT_EQ(opened[0], "file://" + folder) << "the save folder, through the checked opener";
    const auto pad = run.dump("pad");
    EXPECT_TRUE(pad["focusShown"]);
    EXPECT_EQ(textOf(pad, "Canvas/title/titleVesk/tagline"), "Press A to turn the world upside down!");
    for (const char* shot : {"settings_en", "settings_ko", "settings_ja", "focus_keyboard", "focus_pad"}) {
        // Asks for a picture of plausible size, not for its content. file_size throws when the
        // file does not exist, which fails the test as well.
        EXPECT_GT(fs::file_size(run.dir() / (std::string(shot) + ".png")), 1000u) << shot;
    }
}

TEST(DesktopControls, ExtraPadMappingsComeFromTheDataFolderAndTheEnvironment)
{
    const fs::path dir = tempDir("veskelin-pad-mappings");
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // Each temporary stream is closed at the end of its statement, so the files are complete
    // before the program starts. The comment line is not a mapping, hence the count of 1 expected
    // in the log. SDL takes entries whose platform field matches the running system, which ties
    // this test to Linux.
    std::ofstream(dir / "data" / "gamecontrollerdb.txt")
        << "# a pad SDL does not know\n03000000de2800000a11000001000000,Folder Pad,a:b0,b:b1,start:b7,platform:Linux,\n";
    std::ofstream(dir / "env.txt") << "03000000de2800000b11000001000000,Env Pad,a:b0,b:b1,platform:Linux,\n";
    std::ofstream(dir / "script.txt") << "0.1 pad a\n";
    // Set in the test's own process, from which the launched program inherits it.
    setenv("SDL_GAMECONTROLLERCONFIG_FILE", (dir / "env.txt").c_str(), 1);
    const auto run = runProgram("--headless --data-dir " + (dir / "data").string() + " --script " + (dir / "script.txt").string());
    // Cleared before the assertion, because a failed ASSERT leaves the test at once and the
    // variable would then reach later tests in this process.
    unsetenv("SDL_GAMECONTROLLERCONFIG_FILE");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string log = readText(dir / "data" / "veskelin.log");
    EXPECT_NE(log.find("input: 1 gamepad mappings from " + (dir / "data" / "gamecontrollerdb.txt").string()), std::string::npos) << log;
    EXPECT_NE(log.find("input: gamepad mappings from SDL_GAMECONTROLLERCONFIG_FILE " + (dir / "env.txt").string()),
              std::string::npos)
        << log;
    fs::remove_all(dir);
}
