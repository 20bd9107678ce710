// The flower shop: browsing with wrap-around, choosing an item and buying it
// for the selected character.

#include "ui/CharacterFixture.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include "support/CaseNames.hpp"

using character_test::CharacterTest;

namespace {

// Exercises the shop from browsing to purchase. The browse buttons move `itn` through three items,
// and the current item's entry is the one shown. `Buyitem` on an entry puts the price into `fcost`
// and opens the dialog; `Buyitem` on the confirm button then buys for the character standing at
// the checker. A purchase changes both the character's item string and the flower count, and a
// refusal must leave both as they were.
struct BrowseCase {
    int from;
    bool right;
    int to;
};

class Browsing : public CharacterTest, public ::testing::WithParamInterface<BrowseCase> {};

// The index, the current picture's name and the visible entry have to agree after a step. With
// three items, right from 2 gives 0 and left from 0 gives 2; right from 0 is the plain step to 1.
TEST_P(Browsing, WrapsAroundBothEnds)
{
    openShop();
    shop->itn = GetParam().from;
    if (GetParam().right) {
        shop->Rbutton();
    } else {
        shop->Lbutton();
    }
    EXPECT_EQ(shop->itn, GetParam().to);
    EXPECT_EQ(shop->cItSp.name, shop->items[static_cast<std::size_t>(GetParam().to)]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entryOf(shop->items[static_cast<std::size_t>(i)]).activeSelf(), i == GetParam().to) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, Browsing,
                         ::testing::Values(BrowseCase{2, true, 0}, BrowseCase{0, false, 2}, BrowseCase{0, true, 1}), testing_support::caseName);

TEST_F(CharacterTest, TheEntriesShowPictureAndPriceAndTheOpenShopSwapsTheTitleImages)
{
    openShop();
    EXPECT_EQ(entryOf("wing").findChild("fCost")->get<platform::Text>()->text(), "9");
    EXPECT_EQ(entryOf("bubble").findChild("Image")->get<platform::UiImage>()->spriteAsset.name, "bubble");
    EXPECT_TRUE(entryOf("hat").activeSelf());
    EXPECT_FALSE(bigTitle.activeSelf());
    EXPECT_TRUE(smallTitle.activeSelf());
    // The title images follow the shop panel in both directions, so hiding it must bring the big
    // one back.
    panel.setActive(false);
    EXPECT_TRUE(bigTitle.activeSelf());
    EXPECT_FALSE(smallTitle.activeSelf());
}

TEST_F(CharacterTest, ChoosingAnItemOpensTheDialogWithItsPrice)
{
    openShop();
    // One step left from the first item wraps to the last, the wing, whose price is 9.
    shop->Lbutton();
    frames();
    // Hidden on purpose: choosing an item has to show the list again, which could not be seen if
    // it were already open.
    listView.setActive(false);
    entryOf("wing").get<purcheBt_vesk>()->Buyitem();
    EXPECT_EQ(state->fcost, 9);
    EXPECT_TRUE(listView.activeSelf());
    EXPECT_TRUE(confirmButton.activeSelf());
    EXPECT_TRUE(dialogBox.activeSelf());
}

// A price label that reads no whole number of flowers (edited, or of another
// format) is refused with a log line; nothing throws and no dialog opens.
TEST_F(CharacterTest, APriceThatIsNoNumberOpensNoDialogAndIsLogged)
{
    openShop();
    shop->Lbutton();
    frames();
    listView.setActive(false);
    for (const char* price : {"", "9x", "-3", "99999999999"}) {
        entryOf("wing").findChild("fCost")->get<platform::Text>()->setText(price);
        state->fcost = 1;
        entryOf("wing").get<purcheBt_vesk>()->Buyitem();
        EXPECT_EQ(state->fcost, 1) << price;
        EXPECT_FALSE(dialogBox.activeSelf()) << price;
        EXPECT_TRUE(logged("is not a number of flowers")) << price;
    }
}

// Item 1 (the bubble, 6 flowers) for character 4.
struct BuyCase {
    const char* name;
    // The string holds one digit per shop position, with 1 for an owned item. The bubble is the
    // middle digit, so buying it turns "100" into "110".
    std::string stored;    // cha4 before
    int flowers;
    std::string after;     // cha4 after
    int flowersAfter;
    const char* refusal;   // "" when bought
};

class Buying : public CharacterTest, public ::testing::WithParamInterface<BuyCase> {};

// Buying takes two presses of `Buyitem`, one on the entry and one on the confirm button, with
// frames between them for the dialog to refresh. The item, the character and the flowers must be
// set up before the first press.
TEST_P(Buying, StoresTheFlagOrRefusesAndKeepsTheFlowers)
{
    const BuyCase& c = GetParam();
    state->minilang = 5;
    // An empty case leaves the key out of the store altogether, which covers a character without
    // any record.
    if (!c.stored.empty()) world.store().setString("cha4", c.stored);
    frames();
    openShop();
    shop->Rbutton();
    centreMeets(4);
    frames();
    state->flowerN = c.flowers;
    spawner->hdframeChanN = 4;  // the dialog's refresh re-selects the stage played last
    entryOf("bubble").get<purcheBt_vesk>()->Buyitem();
    frames(3);
    confirmButton.get<purcheBt_vesk>()->Buyitem();
    EXPECT_EQ(world.store().getString("cha4"), c.after);
    EXPECT_EQ(state->flowerN, c.flowersAfter);
    if (std::string(c.refusal).empty()) {
        // The new count must reach the store and the counter on screen as well as the game state.
        EXPECT_EQ(world.store().getInt("flowerN"), c.flowersAfter);
        EXPECT_EQ(flowerCounter.get<platform::Text>()->text(), std::to_string(c.flowersAfter));
        platform::SceneObject* bought = mark(4, 1);
        ASSERT_NE(bought, nullptr) << "the preview became the mark";
        EXPECT_FALSE(bought->get<platform::Animator>()->enabled());
        EXPECT_EQ(world.find("isgo"), nullptr);
        EXPECT_EQ(message(), "^bought");
        EXPECT_TRUE(dialogBox.activeSelf()) << "the dialog says it is bought";
        EXPECT_FALSE(confirmButton.activeSelf());
        EXPECT_TRUE(listView.activeSelf()) << "the friend wearing it stays in view";
    } else {
        EXPECT_EQ(message(), c.refusal);
        EXPECT_TRUE(dialogBox.findChild("alreadyGi")->activeSelf());
        EXPECT_TRUE(dialogBox.activeSelf()) << "the dialog stays open";
        // The key was never written during setup, so its absence shows that a refused purchase
        // saves no flower count.
        EXPECT_FALSE(world.store().hasKey("flowerN"));
    }
}

// The price is 6, so 10 flowers leave 4 and exactly 6 leave 0. The record "1" is filled up to
// three digits before the bubble is marked, giving "110". With "011" the item is already owned and
// even 50 flowers buy nothing; 5 flowers are one too few.
INSTANTIATE_TEST_SUITE_P(Cases, Buying,
                         ::testing::Values(BuyCase{"first", "", 10, "010", 4, ""},
                                           BuyCase{"exact", "100", 6, "110", 0, ""},
                                           BuyCase{"shortRecord", "1", 7, "110", 1, ""},
                                           BuyCase{"owned", "011", 50, "011", 50, "^alreadyGi"},
                                           BuyCase{"tooFew", "", 5, "", 5, "^nenhFlw"}),
                         [](const auto& test) { return std::string(test.param.name); });

// A renamed part of the dialog is named in the log, once however often it is
// needed, and the purchase itself still goes through.
TEST_F(CharacterTest, ARenamedMessageLineIsLoggedOnceAndTheItemIsStillBought)
{
    // The message line can no longer be found by its name, while the rest of the dialog stays
    // intact.
    dialogBox.findChild("alreadyGi")->setName("message");
    state->minilang = 5;
    frames();
    openShop();
    shop->Rbutton();
    centreMeets(4);
    frames();
    state->flowerN = 10;
    spawner->hdframeChanN = 4;
    entryOf("bubble").get<purcheBt_vesk>()->Buyitem();
    frames(3);
    confirmButton.get<purcheBt_vesk>()->Buyitem();
    EXPECT_EQ(world.store().getString("cha4"), "010");
    EXPECT_EQ(state->flowerN, 4);
    const std::string miss = "purcheBt_vesk: expected object \"Canvas/miniminiScroll View/ccbt/alreadyGi\" is missing";
    const auto& lines = platform::log().lines();
    // Counts the lines containing the text instead of comparing whole lines, so anything the log
    // puts around the message does not matter.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(miss) != std::string::npos; }), 1)
        << "the choice and the purchase both want it";
}

} // namespace
