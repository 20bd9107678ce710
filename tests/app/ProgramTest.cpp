// The `veskelin` program run as a player's or a test tool's command would.

#include "support/Program.hpp"
#include "support/TempDir.hpp"
#include "platform/render/ImageFile.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

using testing_support::readText;
using testing_support::runProgram;
using Result = testing_support::ProgramResult;

// Starts the `veskelin` program as a separate process for each check and judges it from its exit
// code, its output and the files it leaves behind. The two helpers work alike: they read a script
// from the test data, put a path inside `dir` in place of a word in it, write the result into
// `dir` and run the program on that copy. The tests then parse the dumps or look at single pixels
// of the pictures.
class ProgramTest : public ::testing::Test {
protected:
    // The running test's name is part of the folder name, so two tests of this fixture never share
    // files. gtest builds the fixture while its test is current, so `current_test_info()` is not
    // null here.
    fs::path dir = testing_support::tempDir("veskelin-program-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    ProgramTest()
    {
        // A run that was killed never reached the destructor, so leftovers are cleared before the
        // folder is made anew.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~ProgramTest() override { fs::remove_all(dir); }

    // A headless run of the draws scene with the script; returns the end dump's path.
    fs::path drawsRun(const std::string& name, int seed)
    {
        // The 8 is the length of `DUMP_MID`. The word has to be in draws.txt: without it `find`
        // gives `npos` and `replace` throws `std::out_of_range`.
        std::string script = readText(fs::path(VESKELIN_TEST_DATA) / "app/draws.txt");
        script.replace(script.find("DUMP_MID"), 8, (dir / (name + "-mid.json")).string());
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the program is started on it.
        std::ofstream(dir / (name + ".txt")) << script;
        fs::path dump = dir / (name + ".json");
        // Each name gets its own data folder, script and dumps, so a second run cannot pick up
        // what the first one saved.
        Result r = runProgram("--headless --data-dir " + (dir / name).string() + " --seed " + std::to_string(seed) +
                              " --scene " + (fs::path(VESKELIN_TEST_DATA) / "app/draws.json").string() + " --script " +
                              (dir / (name + ".txt")).string() + " --dump " + dump.string());
        // An `ASSERT_` macro returns without a value and so compiles only in a void function. This
        // helper returns a path, so it uses `EXPECT_` and the caller carries on after a failure.
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return dump;
    }

    // The showcase scene's script run with these options; the picture it took.
    platform::Image showcaseShot(const std::string& options)
    {
        fs::path shot = dir / "showcase.png";
        std::string script = readText(fs::path(VESKELIN_TEST_DATA) / "showcase/showcase.txt");
        script.replace(script.find("SHOT"), 4, shot.string());
        std::ofstream(dir / "showcase.txt") << script;
        Result r = runProgram(options + " --data-dir " + (dir / "data").string() + " --scene " +
                              (fs::path(VESKELIN_TEST_DATA) / "showcase/showcase.json").string() + " --script " +
                              (dir / "showcase.txt").string());
        EXPECT_EQ(r.exitCode, 0) << r.output;
        // Without a picture the callers get a default image, and their `ASSERT_EQ` on its size
        // ends the test before a pixel is read.
        return fs::exists(shot) ? platform::loadPng(shot) : platform::Image();
    }

    // The camera's clear colour #8fd3ff.
    static void expectSky(platform::Rgba8 sky)
    {
        EXPECT_EQ(sky.r, 0x8f);
        EXPECT_EQ(sky.g, 0xd3);
        EXPECT_EQ(sky.b, 0xff);
    }
};

} // namespace

TEST_F(ProgramTest, TheSameSeedAndScriptGiveByteIdenticalDumps)
{
    fs::path first = drawsRun("first", 7);
    fs::path second = drawsRun("second", 7);
    std::string a = readText(first), b = readText(second);
    // Two empty dumps would compare equal, so the text is checked before the comparison.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_EQ(readText(dir / "first-mid.json"), readText(dir / "second-mid.json"));

    auto dump = nlohmann::json::parse(a);
    EXPECT_EQ(dump["scene"], "draws");
    // nlohmann reads a braced list of pairs that each begin with a string as an object, so this is
    // {"type": "string", "value": "yes"} and not an array of arrays.
    EXPECT_EQ(dump["settings"]["chosen"], nlohmann::json({{"type", "string"}, {"value", "yes"}}));
    // `size()` of a JSON string is 1 whatever its length, so 4 means a container with four
    // entries, not four characters.
    EXPECT_EQ(dump["state"]["stageString"].size(), 4u);
    // On a non-const value, `operator[]` adds a missing key as null, after which `contains` would
    // be true. These keys are therefore ones that no line above has indexed.
    for (const char* key : {"frame", "realTime", "gameTime", "timeScale", "objects", "log", "services"}) {
        EXPECT_TRUE(dump.contains(key)) << key;
    }
}

TEST_F(ProgramTest, AnotherSeedDrawsOtherStages)
{
    auto a = nlohmann::json::parse(readText(drawsRun("a", 1)));
    bool anyDiffers = false;
    // Two seeds may draw the same stages by chance, so up to four others, 2 to 5, are tried and
    // the first that differs ends the loop. The test fails only if all four match seed 1.
    for (int seed = 2; seed < 6 && !anyDiffers; ++seed) {
        auto b = nlohmann::json::parse(readText(drawsRun("b" + std::to_string(seed), seed)));
        anyDiffers = a["state"]["stageString"] != b["state"]["stageString"];
    }
    EXPECT_TRUE(anyDiffers);
}

TEST_F(ProgramTest, BadInputStopsWithAMessageAndANonZeroExit)
{
    // The first line is valid and the second is not, so the message has to say `bad.txt:2`, which
    // shows that lines are counted from 1.
    std::ofstream(dir / "bad.txt") << "0.1 tap\n0.2 jump high\n";
    std::ofstream(dir / "missing.txt") << "0.1 click Canvas/nothing\n";
    std::ofstream(dir / "badshot.txt") << "0.1 screenshot " << (dir / "no/such/folder/shot.png").string() << "\n";
    // The doubled comma stands after two line breaks, which is why the expected place is
    // `broken.json:3:`.
    std::ofstream(dir / "broken.json") << "{\n  \"scene\": \"broken\",\n  \"objects\": [ {\"name\": \"a\",, } ]\n}\n";
    const std::string scene = " --scene " + (fs::path(VESKELIN_TEST_DATA) / "app/draws.json").string();
    const std::string data = " --data-dir " + (dir / "data").string();
    struct Case {
        std::string arguments;
        std::string fragment;
    };
    // Each row pairs a command line with text its message must hold. The last three rows are about
    // the options alone: `--seconds 3` comes without `--headless`, and the message has to name the
    // option that is absent.
    const Case cases[] = {
        {"--headless" + data + scene + " --script " + (dir / "bad.txt").string(), "bad.txt:2: unknown command \"jump\""},
        {"--headless" + data + scene + " --script " + (dir / "missing.txt").string(), "missing.txt:1: no object at \"Canvas/nothing\""},
        {"--headless" + data + " --scene " + (dir / "broken.json").string(), "broken.json:3:"},
        {"--headless" + data + scene + " --script " + (dir / "badshot.txt").string(), "no/such/folder/shot.png"},
        {"--headless" + data + " --scene nowhere", "nowhere.json"},
        {"--lang fr", "--lang"},
        {"--seconds 3", "--headless"},
        {"--frobnicate", "--frobnicate"},
    };
    for (const auto& c : cases) {
        Result r = runProgram(c.arguments);
        EXPECT_NE(r.exitCode, 0) << c.arguments;
        // A non-zero exit alone would also be met by a crash or by some other error, so the output
        // must name the input at fault.
        EXPECT_NE(r.output.find(c.fragment), std::string::npos) << c.arguments << "\n" << r.output;
    }
}

TEST_F(ProgramTest, VersionAndHelpNeedNoDisplay)
{
    Result version = runProgram("--version");
    EXPECT_EQ(version.exitCode, 0);
    // The trailing space asks for the name as a word of its own, followed by something on the same
    // line.
    EXPECT_NE(version.output.find("veskelin "), std::string::npos);
    Result help = runProgram("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
}

TEST_F(ProgramTest, AScreenshotShowsTheSceneFileAsDrawnOffscreen)
{
    platform::Image image = showcaseShot("--headless");
    // The size is asserted first because the pixel positions below are chosen for a 1280x720
    // picture.
    ASSERT_EQ(image.width(), 1280);
    ASSERT_EQ(image.height(), 720);
    expectSky(image.pixel(1100, 400));
    // Every text line draws glyphs over the sky.
    for (int y : {65, 135, 195}) {
        // Counts the pixels of one row that differ from the sky in at least one channel. Of the
        // 680 looked at, x 300 to 979, more than 40 must differ; each comparison adds 0 or 1.
        int painted = 0;
        for (int x = 300; x < 980; ++x) {
            platform::Rgba8 p = image.pixel(x, y);
            painted += p.r != 0x8f || p.g != 0xd3 || p.b != 0xff;
        }
        EXPECT_GT(painted, 40) << "line at y " << y;
    }
}

TEST_F(ProgramTest, AScriptedWindowEndsAfterItsScriptAndShootsAtItsOwnSize)
{
    // The tests' offscreen video driver gives the window somewhere to be; the
    // session ends by itself after the script.
    platform::Image image = showcaseShot("--size 1920x1080 --scale fit");
    ASSERT_EQ(image.width(), 1920);
    ASSERT_EQ(image.height(), 1080);
    // 1920x1080 is 1.5 times 1280x720 in both directions, so (1100, 400) becomes (1650, 600) and
    // the same spot of sky is tested.
    expectSky(image.pixel(1650, 600)); // the view's (1100, 400)
}

TEST_F(ProgramTest, AReplayedTapFlipsTheCharacterHeadless)
{
    // A first launch of the main scene opens on the story: Escape closes it in
    // frames 3-4, which shows the title; Return starts the run in frames
    // 10-11; then space goes down in frame 30 and up in frame 31, as a
    // recording of a player's tap holds it.
    std::ofstream(dir / "tap.replay") << "{\"format\":\"veskelin-input\",\"version\":1}\n"
                                         "{\"frame\":3,\"type\":\"control\",\"control\":\"Escape\",\"device\":0,\"down\":true}\n"
                                         "{\"frame\":4,\"type\":\"control\",\"control\":\"Escape\",\"device\":0,\"down\":false}\n"
                                         "{\"frame\":10,\"type\":\"control\",\"control\":\"Return\",\"device\":0,\"down\":true}\n"
                                         "{\"frame\":11,\"type\":\"control\",\"control\":\"Return\",\"device\":0,\"down\":false}\n"
                                         "{\"frame\":30,\"type\":\"control\",\"control\":\"Space\",\"device\":0,\"down\":true}\n"
                                         "{\"frame\":31,\"type\":\"control\",\"control\":\"Space\",\"device\":0,\"down\":false}\n";
    // Runs the main scene for two seconds with the extra arguments and returns the y entry of
    // `chaScale`, whose sign tells floor from ceiling. Both calls write the same dump file, so
    // each one reads it before the next run replaces it.
    auto chaScaleY = [&](const std::string& arguments) {
        fs::path dump = dir / "replay.json";
        Result r = runProgram("--headless --data-dir " + (dir / "data").string() + " --seconds 2 --dump " + dump.string() + arguments);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        const auto state = nlohmann::json::parse(readText(dump));
        for (const auto& object : state["objects"]) {
            if (object["path"] == "playerCube") return object["behaviours"]["MoveByPad"]["chaScale"][1].get<float>();
        }
        // The 0 returned after this failure satisfies neither the `> 0` nor the `< 0` check below,
        // so a missing object cannot pass for either side.
        ADD_FAILURE() << "no playerCube in the dump";
        return 0.0f;
    };
    EXPECT_GT(chaScaleY(""), 0) << "without input the character stays on the floor";
    EXPECT_LT(chaScaleY(" --replay " + (dir / "tap.replay").string()), 0) << "the replayed tap put it on the ceiling";
}

TEST_F(ProgramTest, AWindowedSessionReplayedToItsQuitSavesOnTheWayOut)
{
    // Nothing on the command line limits the session, neither `--seconds` nor a script, so the
    // quit event in frame 40 is what ends it, well after the tap in frames 20 and 21.
    std::ofstream(dir / "session.replay") << "{\"format\":\"veskelin-input\",\"version\":1}\n"
                                             "{\"frame\":20,\"type\":\"control\",\"control\":\"Space\",\"device\":0,\"down\":true}\n"
                                             "{\"frame\":21,\"type\":\"control\",\"control\":\"Space\",\"device\":0,\"down\":false}\n"
                                             "{\"frame\":40,\"type\":\"app\",\"event\":\"quit\"}\n";
    // The tests' offscreen video driver gives the window somewhere to be.
    Result r = runProgram("--data-dir " + (dir / "data").string() + " --replay " + (dir / "session.replay").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(fs::exists(dir / "data/settings.json")) << "the store is written at quit";
    EXPECT_NE(readText(dir / "data/analytics.jsonl").find("select_content"), std::string::npos)
        << "the game state's quit handler reported its summary";
}
