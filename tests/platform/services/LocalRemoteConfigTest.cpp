#include "platform/services/LocalRemoteConfig.hpp"
#include "support/TempDir.hpp"
#include "support/TestWorld.hpp"

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

using namespace platform;

namespace {

class LocalRemoteConfigTest : public testing_support::WorldTest {
protected:
    std::filesystem::path folder = testing_support::tempDir("veskelin-remote-config");
    std::filesystem::path served = folder / "served.json";
    std::optional<FetchOutcome> outcome;

    LocalRemoteConfigTest()
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
    }
    ~LocalRemoteConfigTest() override { std::filesystem::remove_all(folder); }

    void serve(const std::string& text) { std::ofstream(served) << text; }

    void fetch(LocalRemoteConfig& remote)
    {
        outcome.reset();
        remote.fetch([this](const FetchOutcome& o) { outcome = o; });
        remote.waitForDownloads();
        EXPECT_FALSE(outcome) << "never inside the call";
        frames();
        ASSERT_TRUE(outcome);
    }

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
        EXPECT_EQ(remote.getLong("intersAd"), 2) << "fetched, not yet active";
        EXPECT_TRUE(remote.activateFetched());
        EXPECT_EQ(remote.getLong("intersAd"), 0);
        EXPECT_EQ(remote.getLong("updatCheck"), 126);
        EXPECT_TRUE(remote.getBool("titleRateme")) << "a key the server left out keeps its default";
        EXPECT_FALSE(remote.activateFetched()) << "nothing new to activate";
        world.removeSubsystem(remote);
    }
    LocalRemoteConfig nextLaunch(world, "", folder / "data");
    nextLaunch.setDefaults(defaults());
    EXPECT_EQ(nextLaunch.getLong("intersAd"), 0);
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
    const Case cases[] = {{"no address", "", nullptr},
                          {"missing file", (folder / "nothing.json").string(), nullptr},
                          {"not JSON", served.string(), "{intersAd"},
                          {"a text value", served.string(), R"({"intersAd": "zero"})"},
                          {"a list", served.string(), "[1, 2]"}};
    for (const Case& c : cases) {
        if (c.served) serve(c.served);
        LocalRemoteConfig remote(world, c.address, {});
        world.addSubsystem(remote);
        remote.setDefaults(defaults());
        fetch(remote);
        EXPECT_TRUE(outcome->faulted) << c.name;
        EXPECT_FALSE(outcome->completed) << c.name;
        EXPECT_FALSE(remote.activateFetched()) << c.name;
        EXPECT_EQ(remote.getLong("intersAd"), 2) << c.name;
        world.removeSubsystem(remote);
    }
}

TEST_F(LocalRemoteConfigTest, AKeptFileThatCannotBeReadIsIgnored)
{
    std::ofstream(folder / "data" / "remoteconfig.json") << "garbage";
    LocalRemoteConfig remote(world, "", folder / "data");
    remote.setDefaults(defaults());
    EXPECT_EQ(remote.getLong("intersAd"), 2);
}

TEST_F(LocalRemoteConfigTest, ParseTakesIntegersAndBooleansOnly)
{
    const auto values = LocalRemoteConfig::parse(R"({"a": 3, "b": false, "c": 4294967422})");
    EXPECT_EQ(std::get<std::int64_t>(values.at("a")), 3);
    EXPECT_EQ(std::get<bool>(values.at("b")), false);
    EXPECT_EQ(std::get<std::int64_t>(values.at("c")), 4294967422LL);
    EXPECT_THROW(LocalRemoteConfig::parse(R"({"a": 1.5})"), std::runtime_error);
}

} // namespace
