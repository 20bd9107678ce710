/*
 * Builds small UI scenes in the fixture's world and checks where elements end up and what a click
 * reaches. Frames are run where layout or input has to act, then the outcome is read back from the
 * element's rect, its position or a probe's count.
 */
#include "UiFixture.hpp"

#include "platform/ui/UiButton.hpp"

using namespace platform;
using testing_support::Probe;

using UiPlacementTest = UiTest;

TEST_F(UiPlacementTest, AnElementsScaleStretchesItsRectAboutThePivot)
{
    // A bar with its pivot at the left edge fills to the right as its x scale grows.
    SceneObject& bar = element("chBar", {.anchoredPosition = {0, 0}, .sizeDelta = {200, 20}, .pivot = {0, 0.5f}});
    auto* rt = bar.get<RectTransform>();
    UiRect full = rt->rect();
    // The rect taken before this is a copy and keeps the old edge. With the pivot at x 0 the left
    // edge holds while the width becomes 200 x 0.25 = 50.
    bar.setLocalScale({0.25f, 1, 1});
    UiRect quarter = rt->rect();
    EXPECT_FLOAT_EQ(quarter.min.x, full.min.x);
    EXPECT_FLOAT_EQ(quarter.size.x, 50);
    EXPECT_FLOAT_EQ(quarter.size.y, 20);
}

TEST_F(UiPlacementTest, ACopyMadeAtAPositionStaysThereWhileItsTemplatesElementsKeepTheirLayout)
{
    SceneObject& row = element("hearts", {.anchoredPosition = {-300, 200}, .sizeDelta = {0, 0}});
    SceneObject& heart = world.createTemplate("heart");
    heart.add<RectTransform>().sizeDelta = {42, 36};
    frames();
    const Vec3 rowAt = row.position();
    SceneObject& second = world.instantiate(heart, {rowAt + Vec3{100, 0, 0}, std::nullopt, &row});
    // Gives the layout a chance to pull the copy back to its parent before its position is read.
    frames();
    EXPECT_NEAR(second.position().x, rowAt.x + 100, 1e-3);
    EXPECT_NEAR(second.position().y, rowAt.y, 1e-3);
    EXPECT_NEAR(row.position().x, rowAt.x, 1e-3) << "the row itself stays where its layout puts it";
}

TEST_F(UiPlacementTest, ATemplateButtonFindsItsTargetByPathWhenClicked)
{
    SceneObject& button = element("retry", {});
    auto& retry = button.add<UiButton>();
    retry.clickSound.clear();
    retry.onClick.push_back({{}, "Probe", "add", 2, "rstWall"});
    // Had this one reached the probe too, the count would be 2 + 1 = 3.
    retry.onClick.push_back({{}, "Probe", "add", 1, "nowhere"});
    frames();
    SceneObject& wall = world.createObject("rstWall"); // made after the binding: found when clicked
    Probe& probe = wall.add<Probe>();
    input().scriptClick(screen(button.get<RectTransform>()->rect().centre()));
    frames(3);
    EXPECT_EQ(probe.count, 2) << "the second binding's missing target only logs";
}
