// The `veskelin` command line as a person meets it: bad options stop with exit
// 2 and one line naming the problem, --help names the folders in use and the
// exit codes, and a normal start keeps the terminal quiet.

#include "support/Program.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

using testing_support::readText;
using testing_support::runProgram;
using Result = testing_support::ProgramResult;

// Sets an environment variable (or unsets it) for one test, then puts the old value back.
class ScopedEnvironment {
public:
    // A null value unsets the variable, while an empty string sets it to nothing; the tests need
    // both cases. The programs they start inherit the result.
    ScopedEnvironment(const char* name, const char* value) : name_(name)
    {
        // Copied into a string because the pointer from getenv may not survive the setenv below.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty old_ means the variable did not exist, so it is removed again instead of being left
    // empty.
    ~ScopedEnvironment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    // A copy would restore the variable a second time, possibly in the middle of another test.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

class CommandLineProgramTest : public ::testing::Test {
protected:
    // Initialised before the constructor's body runs, which already uses it. The test's name keeps
    // the folders of different tests apart.
    fs::path dir = testing_support::tempDir("veskelin-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    CommandLineProgramTest()
    {
        // Files left by an interrupted run would upset the tests that check what exists or what
        // the log holds.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~CommandLineProgramTest() override { fs::remove_all(dir); }
};

} // namespace

TEST_F(CommandLineProgramTest, EachBadOptionExitsTwoWithOneLineAndAPointerToHelp)
{
    std::ofstream(dir / "script.txt") << "0.1 tap\n";
    // Added to rows so that a command line accepted by mistake would write into this folder, where
    // the last check of the test finds it.
    const std::string data = " --data-dir " + (dir / "data").string();
    struct Case {
        std::string arguments;
        std::string message; // the line after "veskelin: "
    };
    const std::string seconds = "; give seconds above 0 and at most 86400 (a day), such as 10 or 2.5";
    const std::string seed = "; give a whole number from 0 to 18446744073709551615 (2^64 - 1)";
    // The rows sit at and around the limits: 86400.5 is just over a day, 18446744073709551616 is
    // one more than the largest seed, and 1e999 does not even fit a double, yet must read as out
    // of range like 1e300. Text that is no number at all gets a different message.
    const Case cases[] = {
        {"--headless --seconds nan", "--seconds: \"nan\" is not a number" + seconds},
        {"--headless --seconds inf", "--seconds: \"inf\" is out of range" + seconds},
        {"--headless --seconds -inf", "--seconds: \"-inf\" is out of range" + seconds},
        {"--headless --seconds 1e300", "--seconds: \"1e300\" is out of range" + seconds},
        {"--headless --seconds 1e999", "--seconds: \"1e999\" is out of range" + seconds},
        {"--headless --seconds 86400.5", "--seconds: \"86400.5\" is out of range" + seconds},
        {"--headless --seconds 0", "--seconds: \"0\" is out of range" + seconds},
        {"--headless --seconds -2", "--seconds: \"-2\" is out of range" + seconds},
        {"--headless --seconds 3s", "--seconds: \"3s\" is not a number" + seconds},
        {"--seed -1", "--seed: \"-1\" is out of range" + seed},
        {"--seed 18446744073709551616", "--seed: \"18446744073709551616\" is out of range" + seed},
        {"--seed 1.5", "--seed: \"1.5\" is not a whole number" + seed},
        {"--seed 0x10", "--seed: \"0x10\" is not a whole number" + seed},
        {"--seed +3", "--seed: \"+3\" is not a whole number" + seed},
        {"--data-dir ''", "--data-dir: the name is empty; give a file or folder name"},
        {"--headless --dump ''" + data, "--dump: the name is empty; give a file or folder name"},
        {"--scene ''" + data, "--scene: the name is empty; give a file or folder name"},
        {"--headless --script " + (dir / "none.txt").string(), "--script: there is no file \"" + (dir / "none.txt").string() + "\""},
        {"--headless --script " + dir.string(), "--script: \"" + dir.string() + "\" is a folder; give a file"},
        {"--seconds 3" + data, "--seconds requires --headless"},
        {"--script " + (dir / "script.txt").string() + data, "--script requires --headless"},
        {"--headless --record " + (dir / "r.replay").string(), "--headless excludes --record"},
        {"--lang fr", "--lang: fr not in {en,ko,ja}"},
        {"--frobnicate", "The following argument was not expected: --frobnicate"},
    };
    for (const auto& c : cases) {
        Result r = runProgram(c.arguments);
        EXPECT_EQ(r.exitCode, 2) << c.arguments << "\n" << r.output;
        // The whole output is compared, so an extra log line or a second error would fail the row
        // too.
        EXPECT_EQ(r.output, "veskelin: " + c.message + "\nTry 'veskelin --help' for more information.\n") << c.arguments;
    }
    EXPECT_FALSE(fs::exists(dir / "data")) << "a refused command line starts nothing";
}

TEST_F(CommandLineProgramTest, TheEdgesOfTheRangesAreAccepted)
{
    const std::string data = " --data-dir " + (dir / "data").string();
    // The two seeds are the ends of the range, 0 and 2^64 - 1. The short time keeps the runs
    // brief.
    for (const char* arguments : {"--headless --seconds 0.02 --seed 0", "--headless --seconds 0.02 --seed 18446744073709551615"}) {
        Result r = runProgram(arguments + data);
        EXPECT_EQ(r.exitCode, 0) << arguments << "\n" << r.output;
    }
}

TEST_F(CommandLineProgramTest, HelpNamesTheDataFolderInUseAndTheExitCodes)
{
    const std::string home = (dir / "home").string();
    // HOME points into the test's folder, so the expected default is known and the real home of
    // whoever runs the tests plays no part.
    ScopedEnvironment homeVariable("HOME", home.c_str());
    struct Case {
        const char* xdgDataHome; // null: unset
        std::string arguments;
        std::string dataFolder;
    };
    // The rows go through the order of choice: --data-dir wins over XDG_DATA_HOME, an absolute
    // XDG_DATA_HOME wins over HOME, and an unset, empty or relative one falls back to HOME.
    const Case cases[] = {
        {nullptr, "--help", home + "/.local/share/veskelin"},
        {"/srv/games-data", "--help", "/srv/games-data/veskelin"},
        // A relative XDG_DATA_HOME is ignored, as the base-directory rules ask.
        {"relative/data", "--help", home + "/.local/share/veskelin"},
        {"", "--help", home + "/.local/share/veskelin"},
        {"/srv/games-data", "--data-dir " + (dir / "mine").string() + " --help", (dir / "mine").string()},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so each row's value is undone before the next row sets
        // its own.
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
        Result r = runProgram(c.arguments);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("Data folder: " + c.dataFolder + "\n"), std::string::npos) << c.arguments << "\n" << r.output;
        EXPECT_NE(r.output.find("Assets: " VESKELIN_SOURCE_ASSETS), std::string::npos) << "the source tree's assets\n" << r.output;
        EXPECT_NE(r.output.find("Exit status: 0 done; 1 the game could not run"), std::string::npos);
        EXPECT_NE(r.output.find("2 a usage error"), std::string::npos);
    }
}

TEST_F(CommandLineProgramTest, ARelativeXdgDataHomeWritesNothingIntoTheWorkingFolder)
{
    const std::string home = (dir / "home").string();
    ScopedEnvironment homeVariable("HOME", home.c_str());
    ScopedEnvironment xdg("XDG_DATA_HOME", "relative");
    const fs::path work = dir / "work";
    fs::create_directories(work);
    // The cd makes the new folder the one a relative path would resolve against, so a folder
    // created by mistake would appear there.
    const Result r = testing_support::runCommand("cd " + work.string() + " && " + VESKELIN_BINARY + " --headless --seconds 0.1");
    // Stops here on failure, since an empty folder proves nothing about a program that did not
    // run.
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(fs::is_empty(work)) << "nothing under the working folder";
    // Shows that the data went to the default under HOME, and was not merely left unwritten.
    EXPECT_TRUE(fs::exists(dir / "home/.local/share/veskelin/veskelin.log"));
}

TEST_F(CommandLineProgramTest, ANormalStartPrintsNothingAndKeepsTheChatterInTheLogFile)
{
    // The windowed case cannot use --seconds, which requires --headless, so the quit event at
    // frame 60 of this replay ends it.
    std::ofstream(dir / "session.replay") << "{\"format\":\"veskelin-input\",\"version\":1}\n"
                                             "{\"frame\":60,\"type\":\"app\",\"event\":\"quit\"}\n";
    struct Case {
        std::string name;
        std::string arguments;
    };
    const Case cases[] = {
        {"headless", "--headless --seconds 3"},
        {"windowed", "--replay " + (dir / "session.replay").string()},
    };
    for (const auto& c : cases) {
        // Separate data folders give each case a first start and a log of its own; the headless
        // one is used again below.
        const fs::path data = dir / c.name;
        Result r = runProgram("--data-dir " + data.string() + " " + c.arguments);
        EXPECT_EQ(r.exitCode, 0) << c.name;
        // Checked for exact emptiness, while the log checks below prove that the messages were
        // produced and went to the file.
        EXPECT_EQ(r.output, "") << c.name << ": the terminal stays quiet";
        const std::string log = readText(data / "veskelin.log");
        EXPECT_NE(log.find("veskelin " VESKELIN_VERSION ": assets "), std::string::npos) << c.name << "\n" << log;
        EXPECT_NE(log.find("remote configuration"), std::string::npos) << c.name << "\n" << log;
        EXPECT_EQ(log.find("fetch from \"\""), std::string::npos) << "no address reads as no address, not as a failure\n" << log;
        EXPECT_EQ(log.find("warning: "), std::string::npos) << c.name << "\n" << log;
    }
    // --verbose shows the same chatter on the terminal; a second start keeps the first one's log beside the new one.
    Result verbose = runProgram("--data-dir " + (dir / "headless").string() + " --headless --seconds 3 --verbose");
    EXPECT_EQ(verbose.exitCode, 0);
    EXPECT_NE(verbose.output.find("veskelin: remote configuration"), std::string::npos) << verbose.output;
    // The headless folder already held a log from the loop above, which this second start must
    // have set aside.
    EXPECT_TRUE(fs::exists(dir / "headless/veskelin.log.old"));
}

TEST_F(CommandLineProgramTest, AWarningReachesTheTerminalWithoutVerbose)
{
    // A settings file that cannot be read is kept aside: the player should hear of it.
    fs::create_directories(dir / "data");
    // Broken JSON on purpose, written before the start so that the program meets it while loading
    // its settings.
    std::ofstream(dir / "data/settings.json") << "{ not json";
    Result r = runProgram("--data-dir " + (dir / "data").string() + " --headless --seconds 0.1");
    // The unreadable file must not stop the game: the run still ends with 0.
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // rfind with position 0 matches only at the very start, so the warning has to be the first
    // thing printed.
    EXPECT_EQ(r.output.rfind("veskelin: warning: store: cannot read ", 0), 0u) << r.output;
    // The log must hold the warning as well, so that showing it on the terminal does not replace
    // the record.
    EXPECT_NE(readText(dir / "data/veskelin.log").find("warning: store: cannot read "), std::string::npos);
}
