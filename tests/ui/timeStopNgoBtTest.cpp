// A panel that stops game time while shown, and a button that opens a target.

#include "ui/MenuFixture.hpp"
#include "ui/buttonActive.hpp"
#include "ui/timeStopNgoBt.hpp"

#include <gtest/gtest.h>

using menu_test::MenuTest;

namespace {

TEST_F(MenuTest, APanelWithTimeStopHoldsGameTimeWhileShownAndRestoresTheBaseScale)
{
    auto& panel = make("shop", &canvas);
    // Hidden before the component is added, so that the setActive(true) below is its first
    // showing.
    panel.setActive(false);
    auto& stop = panel.add<timeStopNgoBt>();
    // Base 18 against a current scale of 1: saving the current scale would leave orgT at 1 and
    // restore 1 on hiding.
    game().currentT = 18;
    scene().time().setTimeScale(1);

    panel.setActive(true);
    EXPECT_EQ(scene().time().timeScale(), 0);
    EXPECT_EQ(stop.orgT, 18) << "the base scale, not the scale of the moment";
    panel.setActive(false);
    EXPECT_EQ(scene().time().timeScale(), 18);
}

TEST_F(MenuTest, ButtonActiveShowsItsTarget)
{
    auto& target = make("credits", &canvas);
    target.setActive(false);
    auto& opener = make("creditBt", &canvas).add<buttonActive>();
    // Called with no target first: the press must be harmless, and the same button works once a
    // target is assigned.
    opener.active();
    EXPECT_FALSE(target.activeSelf()) << "no target set yet";
    opener.target = target.ref();
    opener.active();
    EXPECT_TRUE(target.activeSelf());
}

} // namespace
