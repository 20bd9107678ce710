// The title's character list and flower shop played headless through the
// program by tests/scenarios/character_shop.txt and judged from its dumps:
// the list dragged to character 2 selects it, the shop sells it a bubble,
// a second purchase is refused, and the run starts on stage 3 wearing it.

#include "support/ScenarioRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testing_support::objectAt;

TEST(CharacterShopRun, TheListPicksTheCharacterTheShopDressesItAndItsStageStarts)
{
    const testing_support::ScenarioRun run("character_shop");
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    auto dump = [&](const std::string& name) { return run.dump(name); };

    const auto selected = dump("list_selected");
    EXPECT_EQ(selected["state"]["miniN"], 2);
    EXPECT_EQ(selected["state"]["hdframeN"], 2);
    const float checkerX = objectAt(selected, "Canvas/title/miniminiScroll View/band/zzonduk")["position"][0];
    const float iconX = objectAt(selected, "Canvas/title/miniminiScroll View/band/miniChaIcons/2")["position"][0];
    EXPECT_NEAR(iconX, checkerX, 0.3f) << "centred on the checker";
    EXPECT_EQ(objectAt(selected, "Canvas/title/miniminiScroll View/band/miniChaIcons/2/block")["text"], "3");

    const auto bought = dump("bought");
    EXPECT_EQ(bought["settings"]["cha2"]["value"], "010");
    EXPECT_EQ(bought["settings"]["flowerN"]["value"], 12);
    EXPECT_EQ(objectAt(bought, "Canvas/flower/coinN")["text"], "12");
    EXPECT_TRUE(objectAt(bought, "Canvas/title/miniminiScroll View/band/miniChaIcons/2/itms/1")["activeSelf"]);
    // The preview bobs on its "bubble" set, keeps the item's picture, and the
    // mark it becomes stands still at its rest size.
    const std::string icons = "Canvas/title/miniminiScroll View/band/miniChaIcons/";
    const auto preview = dump("preview_a");
    const auto& bobbing = objectAt(preview, icons + "2/isgo");
    EXPECT_GT(bobbing["scale"][0].get<float>(), 1.03f);
    EXPECT_EQ(bobbing["behaviours"]["Image"]["sprite"], "shop_bubble");
    const auto& mark = objectAt(bought, icons + "2/itms/1");
    EXPECT_FLOAT_EQ(mark["scale"][0].get<float>(), 1);
    EXPECT_EQ(mark["behaviours"]["Animator"]["enabled"], false);
    EXPECT_EQ(mark["behaviours"]["Image"]["sprite"], "shop_bubble");

    const auto refused = dump("already");
    EXPECT_EQ(refused["state"]["flowerN"], 12);
    EXPECT_TRUE(objectAt(refused, "Canvas/title/miniminiScroll View/ccbt/alreadyGi")["active"]);

    const auto running = dump("run");
    EXPECT_EQ(testing_support::missedLookups(running), std::vector<std::string>{}) << "the list and the shop find all they need";
    EXPECT_EQ(objectAt(running, "Canvas/stage")["text"], "stage 3");
    EXPECT_TRUE(objectAt(running, "playerCube/itms/1")["activeSelf"]) << "the bubble is worn";
    EXPECT_FALSE(objectAt(running, "Canvas/title/miniminiScroll View")["active"]) << "gone with the title";
    for (const char* shot : {"list_first", "list_selected", "shop_open", "buy_dialog", "bought", "already", "run"}) {
        EXPECT_TRUE(fs::exists(run.dir() / (std::string(shot) + ".png"))) << shot;
    }
}
