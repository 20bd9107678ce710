// The rate-me dialog, the link panel and the update notice of the main
// scene's title, played headless through the program by
// tests/scenarios/rate_me.txt and judged from its dump.

#include "support/ScenarioRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testing_support::objectAt;

// Plays the whole scenario once with a fixed seed and language, then checks everything from the
// dump taken at its end and the pictures in the run's folder.
TEST(RateMeContent, YesYesOpensTheReviewPageNoIsRememberedAndTheNoticeIsUsedOnce)
{
    const testing_support::ScenarioRun run("rate_me", "--seed 1 --lang en");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    const auto dump = run.dump("rate_me");
    // Comparing with an empty list, rather than asking for `empty()`, makes a failure print the
    // names that were missed.
    EXPECT_EQ(testing_support::missedLookups(dump), std::vector<std::string>{}) << "the dialog, the links and the notice find all they need";

    // Two plain strings in braces make a JSON array, so order and count are both compared: a
    // notice opened twice would add a third entry and fail.
    EXPECT_EQ(dump["services"]["openedAddresses"],
              (nlohmann::json{"https://veskelin.example/review", "https://veskelin.example/update"}));
    EXPECT_EQ(dump["settings"]["reqreviw"]["value"], 1);
    EXPECT_EQ(dump["settings"]["getMessage"]["value"], "");
    EXPECT_EQ(dump["settings"]["getMessageUrl"]["value"], "");
    EXPECT_FALSE(objectAt(dump, "Canvas/rateme")["activeSelf"].get<bool>()) << "closed by the no at \"^oops\"";
    EXPECT_FALSE(objectAt(dump, "Canvas/title/updatenewv")["activeSelf"].get<bool>());
    EXPECT_FALSE(objectAt(dump, "Canvas/title/checkYo")["activeSelf"].get<bool>());
    EXPECT_TRUE(objectAt(dump, "Canvas/title/promo")["activeSelf"].get<bool>());
    const bool vote = objectAt(dump, "Canvas/title/promo/voteMe")["activeSelf"].get<bool>();
    const bool games = objectAt(dump, "Canvas/title/promo/moreGm")["activeSelf"].get<bool>();
    // Unequal booleans mean exactly one is true; both links shown, or neither, fails.
    EXPECT_NE(vote, games) << "one link of the group is shown";
    for (const char* shot : {"rate_like", "rate_review", "rate_oops", "rate_update", "rate_promo"}) {
        EXPECT_TRUE(fs::exists(run.dir() / (std::string(shot) + ".png"))) << shot;
    }
}
