/*
 * Opens the same log file twice, as two launches would, and checks what ends up in the current
 * file, the old file and memory.
 */
#include "platform/core/Log.hpp"

#include "support/Program.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace platform;

TEST(Log, EachLaunchStartsAFreshFileAndKeepsThePreviousOne)
{
    const fs::path dir = testing_support::tempDir("veskelin-log");
    // Clears leftovers of an earlier run, which would otherwise be taken for a previous launch.
    fs::remove_all(dir);
    {
        // The inner scope destroys this log before the second one opens the same path.
        Log first;
        first.setEcho(false);
        first.openFile(dir / "veskelin.log");
        first.line("first launch");
    }
    Log second;
    second.setEcho(false);
    second.openFile(dir / "veskelin.log");
    second.line("chatter");
    // The level becomes a prefix in the file but not in lines().
    second.line("a file cannot be written", LogLevel::Warning);
    second.line("it failed", LogLevel::Error);
    EXPECT_EQ(testing_support::readText(dir / "veskelin.log"), "chatter\nwarning: a file cannot be written\nerror: it failed\n");
    EXPECT_EQ(testing_support::readText(dir / "veskelin.log.old"), "first launch\n");
    EXPECT_EQ(second.lines(), (std::vector<std::string>{"chatter", "a file cannot be written", "it failed"})) << "dumps keep the plain text";
    fs::remove_all(dir);
}
