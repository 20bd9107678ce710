// The title's idle timer: thirty real seconds without input open the story at
// any time scale, input restarts the count, a second chain halves the wait.

#include "ui/StoryFixture.hpp"

#include <gtest/gtest.h>
#include "support/CaseNames.hpp"

using story_test::StoryTest;

namespace {

// Lets the title's timer run in simulated seconds and checks on either side of the expected moment
// whether the story is open. The `waitNpop` chain does the counting and ends when it opens the
// story. Closing the story starts a new chain, so the cycle can repeat.
class IdleTimer : public StoryTest {
public:
    loadStoryFull& timer = titleVesk.add<loadStoryFull>();
};

class IdleTimerAtTimeScale : public IdleTimer, public ::testing::WithParamInterface<float> {};

// The story is still closed at 29.5 s and open by 30.5 s. Scales 20, 1 and 0 must give the same
// result.
TEST_P(IdleTimerAtTimeScale, ThirtyRealSecondsWithoutInputOpenTheStory)
{
    world.time().setTimeScale(GetParam());
    seconds(29.5);
    EXPECT_FALSE(storyShown());
    EXPECT_TRUE(title.activeSelf());
    seconds(1);
    EXPECT_TRUE(storyShown());
    EXPECT_FALSE(title.activeSelf()) << "opening the story hides the title";
    EXPECT_EQ(timer.cnt, 0);
    EXPECT_FALSE(timer.isSequenceRunning("waitNpop")) << "the chain ends when it opens the story";
}

INSTANTIATE_TEST_SUITE_P(BaseNormalAndPaused, IdleTimerAtTimeScale, ::testing::Values(20.0f, 1.0f, 0.0f), testing_support::caseName);

// By the second check 58.5 s have passed in all, but only 29.5 s since the tap.
TEST_F(IdleTimer, ATapAtSecondTwentyNineStartsTheCountAgain)
{
    seconds(29);
    tap();
    seconds(29.5);
    EXPECT_FALSE(storyShown()) << "the count began again at the tap";
    seconds(1);
    EXPECT_TRUE(storyShown());
}

TEST_F(IdleTimer, ACloseButtonOnTheTitleAddsASecondChainSoTheStoryOpensAfterFifteenSeconds)
{
    auto& panel = world.createObject("panel", &canvas);
    auto& close = world.createObject("close", &panel).add<buttonX>();
    close.parent = true;
    close.disActive();
    EXPECT_FALSE(panel.activeSelf());
    seconds(14.5);
    EXPECT_FALSE(storyShown());
    seconds(1);
    EXPECT_TRUE(storyShown());
}

// The story is shown for ten frames so that its text moves off the start. The assertion makes sure
// of that, or the reset could not be seen.
TEST_F(IdleTimer, OpeningTheStoryPutsItsTextBackAtTheStart)
{
    story.setActive(true);
    frames(10);
    story.setActive(false);
    ASSERT_NE(text.localPosition().y, moveUi::startPosition.y);
    timer.strf();
    EXPECT_TRUE(storyShown());
    EXPECT_NEAR(text.localPosition().x, moveUi::startPosition.x, 1e-4);
    EXPECT_NEAR(text.localPosition().y, moveUi::startPosition.y, 0.01);
}

// The first chain ended when the story opened, so closing it leaves one chain running and not two.
TEST_F(IdleTimer, ClosingTheStoryShowsTheTitleAndCountsAgain)
{
    seconds(30.5);
    ASSERT_TRUE(storyShown());
    closeButton.get<buttonX>()->disActive();
    EXPECT_FALSE(storyShown());
    EXPECT_TRUE(title.activeSelf());
    EXPECT_TRUE(timer.isSequenceRunning("waitNpop"));
    seconds(30.5);
    EXPECT_TRUE(storyShown()) << "one chain again: thirty seconds";
}

} // namespace
