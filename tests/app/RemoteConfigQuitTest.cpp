// The program with a remote configuration that never ends, never answers or
// multiplies itself: the run ends within 2 s of its quit, with little memory,
// and the log never shows the address.

#include "support/Program.hpp"
#include "support/SilentServer.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// AddressSanitizer's shadow memory and quarantine add a fixed cost of their own;
// the 100 MB bound is the plain build's.
constexpr long peakLimitKilobytes = VESKELIN_SANITIZED ? 300 * 1024 : 100 * 1024;

// Measures how soon the program ends when its remote configuration address cannot be read to an
// end. `runWith` gives each address a data folder of its own and runs the same short script, which
// quits at 0.3 s. The test compares those runs with a baseline.
class RemoteConfigQuitTest : public ::testing::Test {
protected:
    fs::path dir = testing_support::tempDir("veskelin-remote-quit");
    RemoteConfigQuitTest()
    {
        fs::remove_all(dir);
        // The pipe lies in a folder called `secret`, while `dir` has no such word in its name.
        // Finding the word in the output therefore means that the address was printed.
        fs::create_directories(dir / "secret");
        std::ofstream(dir / "script.txt") << "0.3 app quit\n";
    }
    ~RemoteConfigQuitTest() override { fs::remove_all(dir); }

    testing_support::BoundedResult runWith(const std::string& address)
    {
        // The counter rises before it is used, giving data-1, data-2 and so on, so nothing stored
        // by one run reaches the next.
        const fs::path data = dir / ("data-" + std::to_string(++runs_));
        fs::create_directories(data);
        // The address goes into the JSON text as it is, so it must not contain quotes or
        // backslashes.
        std::ofstream(data / "services.json") << "{\"remoteConfig\": \"" << address << "\"}";
        return testing_support::runProgramWithin(
            {"--headless", "--data-dir", data.string(), "--script", (dir / "script.txt").string()}, 30);
    }

private:
    int runs_ = 0;
};

TEST_F(RemoteConfigQuitTest, EveryUnboundedAddressEndsSoonAfterTheQuit)
{
    // The limit below is relative to this run, so a slow machine moves both: a baseline of 1.5 s
    // allows each address less than 3.5 s.
    const auto baseline = runWith("");
    ASSERT_EQ(baseline.exitCode, 0) << baseline.output;
    const fs::path fifo = dir / "secret" / "fifo";
    // Opening a named pipe for reading normally blocks until something opens it for writing, and
    // nothing here does.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    testing_support::SilentServer silent;
    testing_support::SilentServer hangingUp(/*hangUp=*/true);
    const std::string silentAddress = "http://127.0.0.1:" + std::to_string(silent.port()) + "/secret.json";
    const std::string globAddress = "http://127.0.0.1:" + std::to_string(hangingUp.port()) + "/secret[1-3000].json";
    const struct {
        const char* name;
        std::string address;
    } cases[] = {
        {"a pipe nobody writes", fifo.string()},
        {"a pipe as file://", "file://" + fifo.string()},
        {"/dev/zero", "/dev/zero"},
        {"a server that never answers", silentAddress},
        {"a glob address", globAddress},
    };
    for (const auto& c : cases) {
        const auto r = runWith(c.address);
        EXPECT_EQ(r.exitCode, 0) << c.name << "\n" << r.output;
        EXPECT_EQ(r.signal, 0) << c.name;
        EXPECT_LT(r.seconds, baseline.seconds + 2) << c.name;
        EXPECT_LT(r.peakKilobytes, peakLimitKilobytes) << c.name;
        EXPECT_EQ(r.output.find("secret"), std::string::npos) << c.name << ": the log shows the address\n" << r.output;
        EXPECT_EQ(r.output.find("127.0.0.1"), std::string::npos) << c.name << "\n" << r.output;
    }
    // Taken as a range, `[1-3000]` would stand for 3000 addresses and as many requests.
    EXPECT_LE(hangingUp.connections(), 1) << "the glob address is asked for once, literally";
}

} // namespace
