// The rate-me dialog, the link panel and the update notice of the main
// scene's title, played headless through the program by
// tests/scenarios/rate_me.txt and judged from its dump.

#include "support/Program.hpp"
#include "support/TempDir.hpp"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const nlohmann::json& object(const nlohmann::json& dump, const std::string& path)
{
    for (const auto& o : dump["objects"]) {
        if (o["path"] == path) return o;
    }
    static const nlohmann::json none = nlohmann::json::object();
    ADD_FAILURE() << "no " << path;
    return none;
}

} // namespace

TEST(RateMeContent, YesYesOpensTheReviewPageNoIsRememberedAndTheNoticeIsUsedOnce)
{
    const fs::path dir = testing_support::tempDir("veskelin-rate-me");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = testing_support::writeScenario("rate_me", dir);
    auto run = testing_support::runProgram("--headless --seed 1 --lang en --data-dir " + (dir / "data").string() +
                                          " --script " + script.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto dump = nlohmann::json::parse(testing_support::readText(dir / "rate_me.json"));

    EXPECT_EQ(dump["services"]["openedAddresses"],
              (nlohmann::json{"https://veskelin.example/review", "https://veskelin.example/update"}));
    EXPECT_EQ(dump["settings"]["reqreviw"]["value"], 1);
    EXPECT_EQ(dump["settings"]["getMessage"]["value"], "");
    EXPECT_EQ(dump["settings"]["getMessageUrl"]["value"], "");
    EXPECT_FALSE(object(dump, "Canvas/rateme")["activeSelf"].get<bool>()) << "closed by the no at \"^oops\"";
    EXPECT_FALSE(object(dump, "Canvas/title/updatenewv")["activeSelf"].get<bool>());
    EXPECT_FALSE(object(dump, "Canvas/title/checkYo")["activeSelf"].get<bool>());
    EXPECT_TRUE(object(dump, "Canvas/title/promo")["activeSelf"].get<bool>());
    const bool vote = object(dump, "Canvas/title/promo/voteMe")["activeSelf"].get<bool>();
    const bool games = object(dump, "Canvas/title/promo/moreGm")["activeSelf"].get<bool>();
    EXPECT_NE(vote, games) << "one link of the group is shown";
    for (const char* shot : {"rate_like", "rate_review", "rate_oops", "rate_update", "rate_promo"}) {
        EXPECT_TRUE(fs::exists(dir / (std::string(shot) + ".png"))) << shot;
    }
}
