/*
 * Tests that analytics events are kept in memory and also appended to a file, one JSON object per
 * line. The fixture gives each test an empty folder and reads the file back from disk, so file and
 * memory can be compared. Losing the file, or having no folder at all, must leave the copy in
 * memory intact.
 */
#include "platform/core/Log.hpp"
#include "platform/services/LocalAnalytics.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class LocalAnalyticsTest : public testing::Test {
protected:
    std::filesystem::path folder = testing_support::tempDir("veskelin-analytics");

    void SetUp() override
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The log is global, so its echo is switched off for the test, restored in TearDown, and
        // old lines are dropped.
        platform::log().setEcho(false);
        platform::log().clear();
    }
    void TearDown() override
    {
        std::filesystem::remove_all(folder);
        platform::log().setEcho(true);
    }

    std::vector<std::string> lines() const
    {
        std::ifstream in(folder / "analytics.jsonl");
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
};

TEST_F(LocalAnalyticsTest, EachEventIsOneJsonLineWithItsParametersInOrder)
{
    platform::LocalAnalytics analytics(folder);
    analytics.logEvent("select_content", {{"zeta", 3}, {"alpha", -1}});
    analytics.logEvent("other", {});

    // The file is read while the object is still alive, so each event must reach the disk during
    // logEvent and not at destruction.
    ASSERT_EQ(lines().size(), 2u);
    // "zeta" stays ahead of "alpha"; a plain nlohmann::json object would sort its keys.
    EXPECT_EQ(lines()[0], R"({"event":"select_content","params":{"zeta":3,"alpha":-1}})");
    EXPECT_EQ(nlohmann::json::parse(lines()[1])["params"], nlohmann::json::object());
    ASSERT_EQ(analytics.events().size(), 2u);
    EXPECT_EQ(analytics.events()[0].params, (platform::AnalyticsParams{{"zeta", 3}, {"alpha", -1}}));

    // A later run appends.
    platform::LocalAnalytics later(folder);
    later.logEvent("third", {{"n", 1}});
    EXPECT_EQ(lines().size(), 3u);
    // The file now spans both objects with 3 lines, while events() holds only what this object
    // logged.
    EXPECT_EQ(later.events().size(), 1u);
}

TEST_F(LocalAnalyticsTest, AnUnwritableFileCostsOnlyTheFileCopy)
{
    // A directory at that path makes opening the file for writing fail.
    std::filesystem::create_directories(folder / "analytics.jsonl");  // a folder where the file should be
    platform::LocalAnalytics analytics(folder);
    analytics.logEvent("select_content", {{"n", 1}});
    EXPECT_EQ(analytics.events().size(), 1u);
    ASSERT_FALSE(platform::log().lines().empty());
    EXPECT_NE(platform::log().lines().back().find("analytics.jsonl"), std::string::npos);
}

TEST(LocalAnalyticsMemoryTest, NoFolderKeepsEventsInMemoryOnly)
{
    platform::LocalAnalytics analytics({});
    analytics.logEvent("select_content", {{"n", 1}});
    EXPECT_TRUE(analytics.file().empty());
    EXPECT_EQ(analytics.events().size(), 1u);
}

} // namespace
