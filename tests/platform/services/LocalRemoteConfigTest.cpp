/*
 * Checks how LocalRemoteConfig fetches a JSON file of settings, holds it until activation and
 * falls back to defaults. The fixture's fetch() starts a download, waits for it, then runs frames
 * so that the outcome arrives; the values change later still, when activateFetched() is called.
 * Bad addresses, contents, types and ranges must leave the defaults in force. A second fixture
 * measures time against addresses that would otherwise block, using a local server and a named
 * pipe.
 */
#include "platform/services/LocalRemoteConfig.hpp"
#include "support/TempDir.hpp"
#include "support/TestWorld.hpp"

#include "platform/core/Log.hpp"
#include "support/SilentServer.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

using namespace platform;

namespace {

class LocalRemoteConfigTest : public testing_support::WorldTest {
protected:
    std::filesystem::path folder = testing_support::tempDir("veskelin-remote-config");
    // Built from folder, so it must stay declared after it.
    std::filesystem::path served = folder / "served.json";
    // Empty until the callback runs, which lets fetch() tell no answer yet from a failed one.
    std::optional<FetchOutcome> outcome;

    LocalRemoteConfigTest()
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
    }
    ~LocalRemoteConfigTest() override { std::filesystem::remove_all(folder); }

    void serve(const std::string& text) { std::ofstream(served) << text; }

    // Runs one fetch to its end. The provider must already be a subsystem of the world, because
    // the outcome is delivered by a frame and not by the download. Waiting first makes the next
    // check strict: even with the download finished, the callback must not have run before
    // frames().
    void fetch(LocalRemoteConfig& remote)
    {
        outcome.reset();
        remote.fetch([this](const FetchOutcome& o) { outcome = o; });
        remote.waitForDownloads();
        EXPECT_FALSE(outcome) << "never inside the call";
        frames();
        ASSERT_TRUE(outcome);
    }

    // The explicit std::int64_t picks the integer alternative of RemoteValue; true picks the
    // boolean one. The type matters, since a served value of another type is refused.
    static std::map<std::string, RemoteValue> defaults() { return {{"intersAd", std::int64_t{2}}, {"titleRateme", true}}; }
};

TEST_F(LocalRemoteConfigTest, FetchedValuesAreReadOnlyAfterActivationAndAgainAtTheNextLaunch)
{
    serve(R"({"intersAd": 0, "updatCheck": 126})");
    {
        LocalRemoteConfig remote(world, "file://" + served.string(), folder / "data");
        world.addSubsystem(remote);
        remote.setDefaults(defaults());
        fetch(remote);
        EXPECT_TRUE(outcome->completed);
        EXPECT_FALSE(outcome->faulted);
        // The served 0 differs from the default 2, so this shows that a finished fetch alone
        // changes nothing.
        EXPECT_EQ(remote.getLong("intersAd"), 2) << "fetched, not yet active";
        EXPECT_TRUE(remote.activateFetched());
        EXPECT_EQ(remote.getLong("intersAd"), 0);
        EXPECT_EQ(remote.getLong("updatCheck"), 126);
        EXPECT_TRUE(remote.getBool("titleRateme")) << "a key the server left out keeps its default";
        EXPECT_FALSE(remote.activateFetched()) << "nothing new to activate";
        world.removeSubsystem(remote);
    }
    // There is no address and no fetch here: the 0 can come from nowhere but the data folder,
    // where the first provider left its activated values.
    LocalRemoteConfig nextLaunch(world, "", folder / "data");
    nextLaunch.setDefaults(defaults());
    EXPECT_EQ(nextLaunch.getLong("intersAd"), 0);
    // A key with neither a default nor a fetched value reads as 0 or false.
    EXPECT_EQ(nextLaunch.getLong("missing"), 0);
    EXPECT_FALSE(nextLaunch.getBool("missing"));
}

TEST_F(LocalRemoteConfigTest, AFailedFetchChangesNothing)
{
    struct Case {
        const char* name;
        std::string address;
        const char* served;  // nullptr: no file
    };
    // The cases fail at different points: the address, the file, the JSON or the size. /dev/zero
    // never ends, so reading it to the end would hang. The last case has a null served text
    // because its content is built in the loop.
    const Case cases[] = {{"no address", "", nullptr},
                          {"missing file", (folder / "nothing.json").string(), nullptr},
                          {"not JSON", served.string(), "{intersAd"},
                          {"a list", served.string(), "[1, 2]"},
                          {"another scheme", "ftp://example.invalid/config.json", nullptr},
                          {"a folder", folder.string(), nullptr},
                          {"a device", "/dev/zero", nullptr},
                          {"larger than 64 KiB", served.string(), nullptr}};
    for (const Case& c : cases) {
        if (c.served) serve(c.served);
        // The padding is legal white space, so this is valid JSON with an acceptable value. At
        // over 70000 bytes it passes the limit of 65536, and its size alone must make it fail.
        if (std::string(c.name) == "larger than 64 KiB") serve("{\"intersAd\": 0" + std::string(70000, ' ') + "}");
        LocalRemoteConfig remote(world, c.address, {});
        world.addSubsystem(remote);
        remote.setDefaults(defaults());
        fetch(remote);
        EXPECT_TRUE(outcome->faulted) << c.name;
        EXPECT_FALSE(outcome->completed) << c.name;
        // There is nothing to activate after a failure, and the default 2 stays readable.
        EXPECT_FALSE(remote.activateFetched()) << c.name;
        EXPECT_EQ(remote.getLong("intersAd"), 2) << c.name;
        world.removeSubsystem(remote);
    }
}

TEST_F(LocalRemoteConfigTest, AKeptFileThatCannotBeReadIsIgnored)
{
    // Stands in for the values kept by an earlier launch. The constructor must get past it without
    // throwing.
    std::ofstream(folder / "data" / "remoteconfig.json") << "garbage";
    LocalRemoteConfig remote(world, "", folder / "data");
    remote.setDefaults(defaults());
    EXPECT_EQ(remote.getLong("intersAd"), 2);
}

TEST_F(LocalRemoteConfigTest, ParseTakesIntegersAndBooleansOnly)
{
    // 4294967422 is 2^32 + 126, so cutting it to 32 bits would give 126. 18446744073709551615 is
    // 2^64 - 1, above the largest signed 64-bit value, and must be reported rather than wrapped to
    // -1.
    const auto parsed = LocalRemoteConfig::parse(R"({"a": 3, "b": false, "c": 4294967422, "d": 1.5, "e": "x", "f": 18446744073709551615})");
    EXPECT_EQ(std::get<std::int64_t>(parsed.values.at("a")), 3);
    EXPECT_EQ(std::get<bool>(parsed.values.at("b")), false);
    EXPECT_EQ(std::get<std::int64_t>(parsed.values.at("c")), 4294967422LL);
    EXPECT_EQ(parsed.values.size(), 3u) << "1.5, a text and a number beyond 64 bits are left out";
    // Each of the three values left out, d, e and f, has its own problem entry.
    EXPECT_EQ(parsed.problems.size(), 3u);
    // 100001 opening brackets must end in an exception; a parser that recursed for each one could
    // exhaust the stack.
    EXPECT_THROW(LocalRemoteConfig::parse("[" + std::string(100000, '[')), std::runtime_error);
}

TEST_F(LocalRemoteConfigTest, AValueOfTheWrongTypeOrRangeKeepsItsDefaultWithALogLine)
{
    // One text for an integer, one integer for a boolean, one number out of range and one good
    // value: each is judged alone, so fine still goes from 1 to 7.
    serve(R"({"intersAd": "zero", "titleRateme": 1, "count": 5000, "fine": 7})");
    LocalRemoteConfig remote(world, served.string(), {});
    world.addSubsystem(remote);
    remote.setDefaults({{"intersAd", std::int64_t{2}}, {"titleRateme", true}, {"count", std::int64_t{3}}, {"fine", std::int64_t{1}}});
    remote.setRanges({{"count", {0, 1000}}, {"fine", {0, 1000}}});
    // Drops earlier lines, so the counts below cover this fetch and activation alone.
    log().clear();
    fetch(remote);
    EXPECT_TRUE(outcome->completed);
    EXPECT_TRUE(remote.activateFetched());
    EXPECT_EQ(remote.getLong("intersAd"), 2);
    EXPECT_TRUE(remote.getBool("titleRateme"));
    EXPECT_EQ(remote.getLong("count"), 3);
    EXPECT_EQ(remote.getLong("fine"), 7);
    const std::vector<std::string> lines = log().lines();
    for (const char* key : {"\"intersAd\"", "\"titleRateme\"", "\"count\" must be from 0 to 1000, not 5000"}) {
        // Exactly one line for each refused key: none would hide the refusal, and more would mean
        // that it is logged again at a later step.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(key) != std::string::npos; }), 1)
            << key;
    }
    world.removeSubsystem(remote);
}

// Addresses that never end, never answer or multiply themselves: the fetch ends
// within its bounds, and the provider's end (the quit) ends it at once.
class RemoteConfigBoundsTest : public LocalRemoteConfigTest {
protected:
    using Clock = std::chrono::steady_clock;

    // Seconds from destroying a provider with a fetch under way until it is gone.
    double quitDuringFetch(const std::string& address)
    {
        // Held by pointer so that the test picks the moment of destruction and can time it.
        auto remote = std::make_unique<LocalRemoteConfig>(world, address, std::filesystem::path{});
        world.addSubsystem(*remote);
        remote->fetch([](const FetchOutcome&) {});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // curl is connected and waiting
        // The clock covers both the removal from the world and the destructor, so a wait for the
        // download in either would show.
        const auto start = Clock::now();
        world.removeSubsystem(*remote);
        remote.reset();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
};

TEST_F(RemoteConfigBoundsTest, AServerThatNeverAnswersIsCancelledAtTheQuit)
{
    testing_support::SilentServer server;
    // The server never replies, so a quit that waited for the transfer would overrun this half
    // second.
    EXPECT_LT(quitDuringFetch("http://127.0.0.1:" + std::to_string(server.port()) + "/config.json"), 0.5);
}

TEST_F(RemoteConfigBoundsTest, AGlobAddressIsFetchedLiterallyOnce)
{
    testing_support::SilentServer server(/*hangUp=*/true);
    // curl reads [1-3000] in an address as a range and would make one request for each number. The
    // fetch must treat the brackets as plain characters.
    LocalRemoteConfig remote(world, "http://127.0.0.1:" + std::to_string(server.port()) + "/[1-3000].json", {});
    world.addSubsystem(remote);
    fetch(remote);
    EXPECT_TRUE(outcome->faulted);
    EXPECT_EQ(server.connections(), 1) << "curl's globs would ask for 3000 names";
    world.removeSubsystem(remote);
}

TEST_F(RemoteConfigBoundsTest, APipeNobodyWritesIsRefusedAtOnce)
{
    const std::filesystem::path fifo = folder / "fifo";
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    LocalRemoteConfig remote(world, fifo.string(), {});
    world.addSubsystem(remote);
    const auto start = Clock::now();
    fetch(remote);
    // The measured time includes waitForDownloads(), so a download stuck on the pipe would be
    // seen.
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 0.5);
    EXPECT_TRUE(outcome->faulted);
    world.removeSubsystem(remote);
}

} // namespace
