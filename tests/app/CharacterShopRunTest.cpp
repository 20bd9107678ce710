// The title's character list and flower shop played headless through the
// program by tests/scenarios/character_shop.txt and judged from its dumps:
// the list dragged to character 2 selects it, the shop sells it a bubble,
// a second purchase is refused, and the run starts on stage 3 wearing it.

#include "support/Program.hpp"
#include "support/TempDir.hpp"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const nlohmann::json& objectAt(const nlohmann::json& dump, const std::string& path)
{
    for (const auto& o : dump["objects"]) {
        if (o["path"] == path) return o;
    }
    static const nlohmann::json none = nlohmann::json::object();
    ADD_FAILURE() << "no " << path;
    return none;
}

} // namespace

TEST(CharacterShopRun, TheListPicksTheCharacterTheShopDressesItAndItsStageStarts)
{
    const fs::path dir = testing_support::tempDir("veskelin-character-shop");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = testing_support::writeScenario("character_shop", dir);
    auto run = testing_support::runProgram("--headless --seed 5 --data-dir " + (dir / "data").string() + " --script " +
                                          script.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto dump = [&](const char* name) { return nlohmann::json::parse(testing_support::readText(dir / name)); };

    const auto selected = dump("list_selected.json");
    EXPECT_EQ(selected["state"]["miniN"], 2);
    EXPECT_EQ(selected["state"]["hdframeN"], 2);
    const float checkerX = objectAt(selected, "Canvas/title/miniminiScroll View/band/zzonduk")["position"][0];
    const float iconX = objectAt(selected, "Canvas/title/miniminiScroll View/band/miniChaIcons/2")["position"][0];
    EXPECT_NEAR(iconX, checkerX, 0.3f) << "centred on the checker";
    EXPECT_EQ(objectAt(selected, "Canvas/title/miniminiScroll View/band/miniChaIcons/2/block")["text"], "3");

    const auto bought = dump("bought.json");
    EXPECT_EQ(bought["settings"]["cha2"]["value"], "010");
    EXPECT_EQ(bought["settings"]["flowerN"]["value"], 12);
    EXPECT_EQ(objectAt(bought, "Canvas/flower/Text")["text"], "12");
    EXPECT_TRUE(objectAt(bought, "Canvas/title/miniminiScroll View/band/miniChaIcons/2/itms/1")["activeSelf"]);

    const auto refused = dump("already.json");
    EXPECT_EQ(refused["state"]["flowerN"], 12);
    EXPECT_TRUE(objectAt(refused, "Canvas/title/miniminiScroll View/ccbt/alreadyGi")["active"]);

    const auto running = dump("run.json");
    EXPECT_EQ(objectAt(running, "Canvas/stage")["text"], "stage 3");
    EXPECT_TRUE(objectAt(running, "playerCube/itms/1")["activeSelf"]) << "the bubble is worn";
    EXPECT_FALSE(objectAt(running, "Canvas/title/miniminiScroll View")["active"]) << "gone with the title";
    for (const char* shot : {"list_first", "list_selected", "shop_open", "buy_dialog", "bought", "already", "run"}) {
        EXPECT_TRUE(fs::exists(dir / (std::string(shot) + ".png"))) << shot;
    }
}
