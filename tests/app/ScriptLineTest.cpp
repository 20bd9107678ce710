// Bad script lines fed to the program: each stops it with exit 2 and one short
// line naming FILE:LINE, never a signal, a hang or a silent wrap.

#include "support/Program.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One refused script line with the message it must produce. `expectRefused` writes the line into a
// script between two valid ones, runs the program and checks how it stopped; the table below feeds
// it row by row. The tests after it cover files that cannot be written, bad options and, as a
// counterpart, the largest values that are still accepted.
struct BadLine {
    const char* name;
    std::string line;      // the script's second line
    std::string fragment;  // part of the message after "FILE:2: "
};

// Builds an array nested `levels` deep around a single 1: `deep(2)` gives [[1]].
std::string deep(std::size_t levels) { return std::string(levels, '[') + "1" + std::string(levels, ']'); }

// Several rows sit just past a limit: 86401 is one second more than a day, `deep(65)` is one level
// more than the 64 allowed, and 1e39 is above the largest float, about 3.4e38. The integers come
// in two kinds: 99999999999 fits 64 bits but not an int, while 18446744073709551616 is 2 to the
// power of 64 and fits neither, so their messages differ.
const std::vector<BadLine>& badLines()
{
    // Built on the first call and kept, so the reference stays valid. In the last rows, the bytes
    // ff and fe never occur in UTF-8, and e3 announces a sequence of three bytes of which only two
    // are there.
    static const std::vector<BadLine> lines = {
        {"nan time", "nan tap", "seconds at which it runs"},
        {"infinite time", "inf tap", "seconds at which it runs"},
        {"huge time", "1e300 tap", "seconds at which it runs"},
        {"time beyond a day", "86401 tap", "seconds at which it runs"},
        {"negative time", "-1 tap", "seconds at which it runs"},
        {"hexadecimal time", "0x10 tap", "seconds at which it runs"},
        {"move to nan", "0.2 move playerCube nan 0", "\"nan\" is not a number (a finite one)"},
        {"move to infinity", "0.2 move playerCube inf 0", "\"inf\" is not a number (a finite one)"},
        {"move to 1e300", "0.2 move playerCube 1e300 0", "beyond the world's bounds"},
        {"move beyond the world", "0.2 move playerCube 0 1e8", "beyond the world's bounds"},
        {"move with a nan z", "0.2 move playerCube 0 0 -nan", "is not a number (a finite one)"},
        {"int pref that overflows", "0.2 pref k int 99999999999", "does not fit an int"},
        {"int pref below the range", "0.2 pref k int -99999999999", "does not fit an int"},
        {"int pref beyond 64 bits", "0.2 pref k int 18446744073709551616", "is not an int"},
        {"int pref of a fraction", "0.2 pref k int 1.5", "is not an int"},
        {"float pref that overflows", "0.2 pref k float 1e300", "does not fit a float"},
        {"float pref below the range", "0.2 pref k float -1e39", "does not fit a float"},
        {"set of a huge float", "0.2 set @eventCon korjsli 1e300", "does not fit a float"},
        {"set of a huge int", "0.2 set @eventCon heartN 99999999999", "does not fit an int"},
        {"call with a huge argument", "0.2 call @eventCon stagePlay 99999999999", "does not fit an int"},
        {"a number inside an array", "0.2 set @eventCon stage [1, 1e300]", "does not fit a float"},
        {"value nested 100,000 deep", "0.2 set @eventCon heartN " + deep(100000), "nests deeper than 64"},
        {"unclosed nesting 100,000 deep", "0.2 call @eventCon stagePlay " + std::string(100000, '{'), "nests deeper than 64"},
        {"value nested 65 deep", "0.2 set @eventCon heartN " + deep(65), "nests deeper than 64"},
        {"a long unknown command", "0.2 " + std::string(100000, 'x'), "unknown command \"xxxx"},
        {"a long target", "0.2 call " + std::string(100000, 'y') + " op", "is not a TARGET"},
        {"invalid UTF-8", "0.2 pref \xff\xfe int 1", "not valid UTF-8"},
        {"a cut UTF-8 sequence", "0.2 click Canvas/\xe3\x81", "not valid UTF-8"},
    };
    return lines;
}

class ScriptLineTest : public ::testing::Test {
protected:
    // The folder carries the test's name, so the tests of this fixture do not meet in one place.
    fs::path dir = testing_support::tempDir("veskelin-script-lines-" +
                                            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    ScriptLineTest()
    {
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    ~ScriptLineTest() override { fs::remove_all(dir); }

    // Runs the main scene with "0.1 tap" and then `line`; checks the way it stops.
    void expectRefused(const std::string& name, const std::string& line, const std::string& fragment)
    {
        const fs::path script = dir / "script.txt";
        // The tested line is always the second, which is what `:2: ` below relies on. Binary mode
        // writes the bytes unchanged, and opening the file again replaces the script of the
        // previous row.
        std::ofstream(script, std::ios::binary) << "0.1 tap\n" << line << "\n0.5 tap\n";
        const auto r = testing_support::runProgramWithin(
            {"--headless", "--data-dir", (dir / "data").string(), "--script", script.string()}, 20);
        // A hang, a crash and a wrong exit code are checked apart, so a failure tells which of
        // them happened.
        EXPECT_FALSE(r.timedOut) << name;
        EXPECT_EQ(r.signal, 0) << name;
        // The output is cut to 2000 characters because some rows contain 100,000 of them, which
        // would bury the report.
        EXPECT_EQ(r.exitCode, 2) << name << "\n" << r.output.substr(0, 2000);
        const std::string place = script.string() + ":2: ";
        std::istringstream lines(r.output);
        std::string message;
        // If several lines name the place, the last one is kept and checked.
        for (std::string l; std::getline(lines, l);) {
            if (l.find(place) != std::string::npos) message = l;
        }
        ASSERT_FALSE(message.empty()) << name << ": no line names " << place << "\n" << r.output.substr(0, 2000);
        EXPECT_NE(message.find(fragment), std::string::npos) << name << "\n" << message;
        // Rows with 100,000 characters of input pass only if the message shortens what it quotes.
        // The place is allowed for separately, because its length depends on the temporary folder.
        EXPECT_LT(message.size(), place.size() + 300) << name << ": the quoted input is cut short";
    }
};

TEST_F(ScriptLineTest, EachBadLineStopsTheProgramWithExitTwoAndItsPlace)
{
    for (const BadLine& bad : badLines()) expectRefused(bad.name, bad.line, bad.fragment);
}

TEST_F(ScriptLineTest, AFileThatCannotBeWrittenNamesItsLine)
{
    // This folder is never created, so opening a file in it must fail.
    const std::string missing = (dir / "no-such-folder" / "x").string();
    const struct {
        const char* name;
        std::string line;
    } cases[] = {
        {"dump into a missing folder", "0.2 dump " + missing + ".json"},
        {"dump onto a folder", "0.2 dump " + dir.string()},
        {"screenshot into a missing folder", "0.2 screenshot " + missing + ".png"},
    };
    // All three rows expect the same words; the second fails for another reason, since its target
    // exists but is a folder.
    for (const auto& c : cases) expectRefused(c.name, c.line, "cannot write");
}

TEST_F(ScriptLineTest, BadOptionsStopTheProgramWithExitTwoAndALineNamingThem)
{
    const struct {
        const char* name;
        std::vector<std::string> arguments;
    } cases[] = {
        {"nan seconds", {"--headless", "--seconds", "nan"}},
        {"infinite seconds", {"--headless", "--seconds", "inf"}},
        {"1e300 seconds", {"--headless", "--seconds", "1e300"}},
        {"negative seed", {"--headless", "--seed", "-1"}},
        {"seed beyond 64 bits", {"--headless", "--seed", "18446744073709551616"}},
        {"empty data folder", {"--headless", "--data-dir", ""}},
    };
    for (const auto& c : cases) {
        // None of these rows gives a usable data folder, so the user's data home is pointed into
        // the test folder to keep the real one out of reach.
        const auto r = testing_support::runProgramWithin(c.arguments, 20, {"XDG_DATA_HOME=" + (dir / "xdg").string()});
        EXPECT_FALSE(r.timedOut) << c.name;
        EXPECT_EQ(r.signal, 0) << c.name;
        EXPECT_EQ(r.exitCode, 2) << c.name << "\n" << r.output;
        // One line names the option and the problem; a second may point to --help.
        const std::string first = r.output.substr(0, r.output.find('\n'));
        // Index 1 is the option under test, so each row has to begin with `--headless` and name
        // its option second.
        EXPECT_NE(first.find(c.arguments[1]), std::string::npos) << c.name << "\n" << r.output;
        EXPECT_LT(first.size(), 300u) << c.name;
    }
}

// The accepted side of the limits that the table of bad lines crosses: the largest and smallest
// int, a float just below the maximum, a position of 9999999 where 1e8 is refused, and a time of
// 86400 where 86401 is refused.
TEST_F(ScriptLineTest, NumbersAtTheEdgeOfTheirRangeAreTaken)
{
    const fs::path script = dir / "script.txt";
    // The quit at 86400 stands before the one at 0.2. The run has to end within 20 seconds, so it
    // must follow the times and not wait at the earlier line.
    std::ofstream(script) << "0 pref big int 2147483647\n0 pref small int -2147483648\n0 pref wide float 3.4e38\n"
                             "0.1 move playerCube 0 9999999\n86400 app quit\n0.2 app quit\n";
    const auto r = testing_support::runProgramWithin(
        {"--headless", "--data-dir", (dir / "data").string(), "--script", script.string(), "--dump",
         (dir / "end.json").string()},
        20);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    const std::string dump = testing_support::readText(dir / "end.json");
    // The two numbers differ in their last digit, so neither search can be satisfied by the
    // other's text.
    EXPECT_NE(dump.find("2147483647"), std::string::npos);
    EXPECT_NE(dump.find("-2147483648"), std::string::npos);
}

} // namespace
