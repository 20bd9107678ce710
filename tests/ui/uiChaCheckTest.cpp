// The centre checker: selecting an icon, centring the list on it, the stars
// and worn items of the character it stands for.

#include "ui/CharacterFixture.hpp"

#include <gtest/gtest.h>

using character_test::CharacterTest;

namespace {

// The two fields have opposite signs when the list moves: an icon to the right of the checker
// pulls the list left.
struct CentreCase {
    float offset;     // the icon's distance right of the checker when it meets it
    float listMoved;  // the list's move once centred
};

class Centring : public CharacterTest, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(Centring, StepsHalfAPixelAFrameUntilWithinTheBand)
{
    state->minilang = 1;
    frames(2);  // the list's own re-selection is done
    icons.setPosition({GetParam().offset - iconSpacing, 500, 0});  // icon 1 at the offset
    // Sampled after the placement, so the difference below holds just the centring steps.
    const float before = icons.position().x;
    centreMeets(1);
    // Four frames leave room to spare, as the longest cases need two steps. The "zzon" sequence
    // must then have ended by itself.
    frames(4);
    EXPECT_NEAR(icons.position().x - before, GetParam().listMoved, 1e-4f);
    EXPECT_FALSE(checker->isSequenceRunning("zzon"));
}

// Offset 1.1 takes two steps of 0.5 and stops with 0.1 left, inside the band, so the list moves
// -1.0. Offset -0.9 takes 0.5, then the remaining 0.4, which is still outside the band. An offset
// of 0.25 already counts as centred.
INSTANTIATE_TEST_SUITE_P(Offsets, Centring,
                         ::testing::Values(CentreCase{0.2f, 0}, CentreCase{-0.25f, 0}, CentreCase{1.1f, -1.0f},
                                           // the last step is the distance left, never past the checker
                                           CentreCase{-0.9f, 0.9f}, CentreCase{0.45f, -0.45f}));

TEST_F(CharacterTest, SelectingPicksCharacterAndStageAndLabelsTheIconOnTheTitle)
{
    state->minilang = 5;
    frames();
    centreMeets(4);
    // Character and stage numbers count from 0 while the label counts from 1, so icon 4 reads "5".
    EXPECT_EQ(state->miniN, 4);
    EXPECT_EQ(state->hdframeN, 4);
    EXPECT_TRUE(icon(4).findChild("block")->activeSelf());
    EXPECT_EQ(icon(4).findChild("block")->get<platform::Text>()->text(), "5");
    EXPECT_FLOAT_EQ(icon(4).localScale().x, 1.4f);
    EXPECT_EQ(world.find("playerCube")->get<platform::Animator>()->animationSet.name, "c4");

    // Hidden before the second selection, which then has to remove the old label without drawing a
    // new one and shrink icon 4 from 1.4 back to 0.7.
    title.setActive(false);
    centreMeets(2);
    EXPECT_FALSE(icon(4).findChild("block")->activeSelf()) << "the old label goes";
    EXPECT_FALSE(icon(2).findChild("block")->activeSelf()) << "no label outside the title";
    EXPECT_FLOAT_EQ(icon(4).localScale().x, 0.7f);
}

struct StarCase {
    int stored;
    std::vector<float> offsets;
};

class Stars : public CharacterTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(Stars, DrawTheStoredCountLeftOfTheRowReplacingThePrevious)
{
    state->minilang = 1;
    // Character 0 gets five stars and is selected first, so the second selection has a full row to
    // replace; leftovers would raise the count.
    world.store().setInt("0star", 5);
    world.store().setInt("1star", GetParam().stored);
    frames();
    centreMeets(0);
    frames();
    centreMeets(1);
    std::vector<float> offsets;
    for (const auto& star : stars.children()) {
        // No frame runs after the second selection, so stars of the first may still be children
        // awaiting destruction. They are skipped by their destroying flag.
        if (!star->destroying()) offsets.push_back(star->position().x - stars.position().x);
    }
    ASSERT_EQ(offsets.size(), GetParam().offsets.size());
    for (std::size_t i = 0; i < offsets.size(); ++i) EXPECT_NEAR(offsets[i], GetParam().offsets[i], 1e-4f);
}

// Stars sit 12 apart, the first at -12, so three stored stars end at -36. A stored 9 is capped at
// five, ending at -60.
INSTANTIATE_TEST_SUITE_P(Counts, Stars,
                         ::testing::Values(StarCase{3, {-12, -24, -36}}, StarCase{0, {}},
                                           StarCase{9, {-12, -24, -36, -48, -60}}));

TEST_F(CharacterTest, ThePlayerWearsWhatTheIconShowsExceptWhileKnockedOut)
{
    state->minilang = 2;
    // Character n's string holds one digit per item, in order: "011" leaves item 0 off and puts
    // items 1 and 2 on.
    world.store().setString("cha1", "011");
    world.store().setString("cha2", "100");
    frames();
    centreMeets(1);
    EXPECT_FALSE(wears(0));
    EXPECT_TRUE(wears(1));
    EXPECT_TRUE(wears(2));

    // The layer is set before icon 2 is met. Applying "100" would put item 0 on and take item 1
    // off, which is what the two checks rule out.
    world.find("playerCube")->setLayer(uiChaCheck::knockOutLayer);
    centreMeets(2);
    EXPECT_TRUE(wears(1)) << "left as it was on the knock-out layer";
    EXPECT_FALSE(wears(0));
}

TEST_F(CharacterTest, TheShopsPreviewStandsOnTheSelectedIconAlone)
{
    state->minilang = 2;
    frames();
    centreMeets(1);
    openShop();
    frames();
    EXPECT_EQ(previews(), 1);
    platform::SceneObject* preview = icon(1).findChild("isgo");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->get<platform::UiImage>()->spriteAsset.name, "hat");

    // The shop steps on and the selection moves to icon 2. A total of one preview afterwards means
    // the one on icon 1 has been removed, not merely joined by a second.
    shop->Rbutton();
    centreMeets(2);
    frames();
    EXPECT_EQ(previews(), 1);
    EXPECT_EQ(icon(2).findChild("isgo")->get<platform::UiImage>()->spriteAsset.name, "bubble");
}

} // namespace
