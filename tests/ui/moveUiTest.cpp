// The drifting story text: its speed follows the time scale twice (scale times
// the scaled frame delta), it stops at y 63.4, it can close the story, and a
// restart does not stack a second drift on the first.

#include "ui/StoryFixture.hpp"
#include "ui/StoryPanel.hpp"

#include <gtest/gtest.h>

using story_test::StoryTest;

namespace {

class Drift : public StoryTest {
public:
    moveUi& drift = *text.get<moveUi>();

    Drift() { story.setActive(true); }
};

TEST_F(Drift, MovesAtTheSquareOfTheTimeScale)
{
    struct Case {
        float scale;
        float perSecond;  // at y = 0.1
    };
    const Case cases[] = {{1, 0.1f}, {0.5f, 0.025f}, {2, 0.4f}, {0, 0}};
    for (const Case& c : cases) {
        world.time().setTimeScale(c.scale);
        frames();  // a scale change counts from the next frame
        const platform::Vec3 from = text.localPosition();
        seconds(1);
        EXPECT_NEAR(text.localPosition().y - from.y, c.perSecond, 1e-4) << "time scale " << c.scale;
        EXPECT_FLOAT_EQ(text.localPosition().x, from.x) << "x is 0 by default";
    }
}

TEST_F(Drift, StopsForGoodAtTheEndHeight)
{
    drift.y = 40;
    text.setLocalPosition({-236, 63, 0});
    seconds(1);
    const float stopped = text.localPosition().y;
    EXPECT_GE(stopped, moveUi::stopY);
    EXPECT_LT(stopped, moveUi::stopY + 1) << "one step past at most";
    EXPECT_FALSE(drift.isSequenceRunning("go"));
    seconds(1);
    EXPECT_FLOAT_EQ(text.localPosition().y, stopped);
}

TEST_F(Drift, StopHoldsTheText)
{
    drift.stop = true;
    frames();
    const platform::Vec3 held = text.localPosition();
    seconds(1);
    EXPECT_FLOAT_EQ(text.localPosition().y, held.y);
}

TEST_F(Drift, PassingTheEndPositionClosesTheStoryThroughItsCloseButton)
{
    title.setActive(false);
    drift.endpo = true;
    drift.x = 1;
    drift.endposi = -235;
    seconds(0.5);
    EXPECT_TRUE(storyShown()) << "not there yet";
    seconds(1);
    EXPECT_FALSE(storyShown());
    EXPECT_TRUE(title.activeSelf()) << "the close button shows the title";
}

TEST_F(Drift, ARestartReplacesTheRunningDrift)
{
    seconds(1);
    drift.rstNgo();
    EXPECT_NEAR(text.localPosition().y, moveUi::startPosition.y, 0.01);
    frames();
    const float from = text.localPosition().y;
    seconds(1);
    EXPECT_NEAR(text.localPosition().y - from, 0.1f, 1e-4) << "one drift, not two";
}

// The story's first opening shows the panel and restarts its drift in one
// frame, before the drift's own first frame.
TEST_F(StoryTest, TheFirstOpeningDriftsOnce)
{
    story_panel::open(platform::maybe);
    frames();
    const float from = text.localPosition().y;
    seconds(1);
    EXPECT_NEAR(text.localPosition().y - from, 0.1f, 1e-4) << "one drift, not two";
}

} // namespace
