/*
 * Adds the same component to two different panels and sends each a scripted Fire2 press, then
 * tells which flow method ran by what it leaves behind: colok set on one, hdframeN raised on the
 * other, the panel hidden on both.
 */
#include "run/RunFixture.hpp"
#include "run/oneFireStart.hpp"

#include <gtest/gtest.h>

namespace {
using run_test::RunTest;

TEST_F(RunTest, Fire2OnTheStageClearPanelMovesOnAndElsewhereContinues)
{
    stageList(1, 5);
    state->hdframeN = 1;
    auto& result = *world.findPath("Canvas/result");
    result.add<oneFireStart>();
    result.setActive(true);
    flow->colok = false;
    inputSystem.input().scriptKey("Fire2");
    frames(2);
    EXPECT_TRUE(flow->colok);  // rest ran
    EXPECT_FALSE(result.activeSelf());

    auto& panel = *world.findPath("Canvas/clr");
    panel.add<oneFireStart>();
    panel.setActive(true);
    inputSystem.input().scriptKey("Fire2");
    frames(2);
    EXPECT_EQ(state->hdframeN, 2);  // clr ran
    EXPECT_FALSE(panel.activeSelf());
}

} // namespace
