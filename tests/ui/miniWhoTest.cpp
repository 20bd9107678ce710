// The character list: which icons it shows, the item marks it keeps in step
// with the item strings, and the re-selection of the stage played last.

#include "ui/CharacterFixture.hpp"
#include "ui/esc_vesk.hpp"

#include <gtest/gtest.h>

using character_test::CharacterTest;

namespace {

struct ShownCase {
    int minilang;
    std::vector<std::string> shown;
};

class ListShows : public CharacterTest, public ::testing::WithParamInterface<ShownCase> {};

// Six characters and the two further sets: icons 0 to min(minilang, 6) show;
// there is no icon 7, and icon 6 shows only once won.
TEST_P(ListShows, TheCharactersWonSoFar)
{
    state->minilang = GetParam().minilang;
    frames();
    EXPECT_EQ(shownIcons(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Minilang, ListShows,
                         ::testing::Values(ShownCase{0, {"0"}}, ShownCase{2, {"0", "1", "2"}},
                                           ShownCase{6, {"0", "1", "2", "3", "4", "5", "6"}},
                                           ShownCase{40, {"0", "1", "2", "3", "4", "5", "6"}}));

TEST_F(CharacterTest, MarksFollowTheItemStringAndClearedOnesGoAtTheNextRefresh)
{
    state->minilang = 1;
    world.store().setString("cha1", "101");
    frames();
    EXPECT_NE(mark(1, 0), nullptr);
    EXPECT_EQ(mark(1, 1), nullptr);
    EXPECT_NE(mark(1, 2), nullptr);
    EXPECT_EQ(mark(0, 0), nullptr) << "no record, no marks";

    world.store().setString("cha1", "001");  // the hat was used up in a run
    list->mwStart();
    frames();
    EXPECT_EQ(mark(1, 0), nullptr);
    EXPECT_NE(mark(1, 2), nullptr);
}

TEST_F(CharacterTest, ARecordLongerThanTheShopGivesMarksOnlyWherePicturesExist)
{
    world.store().setString("cha0", "00011");
    frames();
    EXPECT_EQ(liveChildren(*icon(0).findChild("itms")), 0);
    EXPECT_TRUE(logged("owns position 3"));
}

TEST_F(CharacterTest, EveryIconEquippedAtTheBuildGetsOneHiddenPreview)
{
    state->minilang = 2;
    frames();
    for (int i = 0; i <= 2; ++i) {
        platform::SceneObject* preview = icon(i).findChild("isgo");
        ASSERT_NE(preview, nullptr) << i;
        EXPECT_FALSE(preview->get<platform::UiImage>()->enabled()) << "no shop item is current yet";
    }
}

TEST_F(CharacterTest, ARefreshReselectsTheStagePlayedLastNotTheListsChoice)
{
    state->minilang = 4;
    frames(2);
    icons.setPosition({-3 * iconSpacing, 500, 0});
    centreMeets(3);
    EXPECT_EQ(state->miniN, 3);
    spawner->hdframeChanN = 1;
    list->mwStart();
    frames(2);  // 0.1 s of game time
    EXPECT_EQ(state->miniN, 1);
    EXPECT_EQ(state->hdframeN, 1);
    EXPECT_NEAR(icon(1).position().x, checkerObject.position().x, 1e-3f) << "the list moved it onto the checker";
    EXPECT_FLOAT_EQ(icon(1).localScale().x, 1.4f);
    EXPECT_EQ(world.find("playerCube")->get<platform::Animator>()->animationSet.name, "c1");
}

// Shown again with the title, the checker meets the icon standing on it
// (character 0) before the delayed re-selection runs: the stage played last
// must win.
TEST_F(CharacterTest, ARefreshKeepsTheStagePlayedLastWhenTheCheckerSelectsAnotherIconMeanwhile)
{
    state->minilang = 2;
    frames(2);
    spawner->hdframeChanN = 1;
    list->mwStart();
    centreMeets(0);
    EXPECT_EQ(state->miniN, 0);
    frames(2);  // 0.1 s of game time
    EXPECT_EQ(state->miniN, 1);
    EXPECT_EQ(state->hdframeN, 1);
    EXPECT_NEAR(icon(1).position().x, checkerObject.position().x, 1e-3f);
}

} // namespace

namespace {

TEST_F(CharacterTest, TheBackKeysReturnToTheTitleRefreshesTheList)
{
    listView.setParent(&title);  // as in the UI template: it comes and goes with the title
    state->minilang = 3;
    frames();
    auto& back = world.createObject("esc").add<esc_vesk>();
    world.createObject("aySure", &canvas);
    title.setActive(false);  // a run
    frames();
    world.store().setString("cha3", "001");
    spawner->hdframeChanN = 3;
    back.quit();
    frames(2);
    EXPECT_TRUE(title.activeSelf());
    EXPECT_EQ(state->miniN, 3);
    EXPECT_NE(mark(3, 2), nullptr);
}

} // namespace
