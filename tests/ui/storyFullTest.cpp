// The periodic story timer counts five-second checks of game time while the
// story is closed and opens it at the check after ntime passes ttime.

#include "ui/StoryFixture.hpp"
#include "ui/storyFull.hpp"

#include <gtest/gtest.h>

using story_test::StoryTest;

namespace {

class PeriodicStory : public StoryTest {
public:
    storyFull* timer = nullptr;

    void startTimer(float scale)
    {
        world.time().setTimeScale(scale);
        frames();
        timer = &world.createObject("storyTimer").add<storyFull>();
    }
    // Game seconds at the current time scale.
    void gameSeconds(double s) { seconds(s / world.time().timeScale()); }
};

// At time scale 20 a frame is 0.4 game seconds and each wait ends on the
// frame that passes it, so the seven waits may take a frame each longer.
TEST_F(PeriodicStory, OpensThirtyFiveGameSecondsAfterTheTimerStarts)
{
    struct Case {
        float scale;
        double closedAt, openBy;  // game seconds after the start
    };
    for (const Case c : {Case{1, 34.5, 35.5}, Case{20, 34, 37.5}}) {
        story.setActive(false);
        if (timer) world.destroy(timer->object());
        startTimer(c.scale);
        gameSeconds(c.closedAt);
        EXPECT_FALSE(storyShown()) << "time scale " << c.scale;
        EXPECT_EQ(timer->ntime, 7);
        gameSeconds(c.openBy - c.closedAt);
        EXPECT_TRUE(storyShown()) << "time scale " << c.scale;
        EXPECT_EQ(timer->ntime, 0);
    }
}

TEST_F(PeriodicStory, AnOpenStoryHoldsTheCount)
{
    startTimer(1);
    gameSeconds(12);
    EXPECT_EQ(timer->ntime, 3);
    story.setActive(true);
    gameSeconds(60);
    EXPECT_EQ(timer->ntime, 3);
    story.setActive(false);
    gameSeconds(20.5);  // the checks at 75 to 90 count on to 7; the one at 95 opens
    EXPECT_FALSE(storyShown());
    gameSeconds(5);
    EXPECT_TRUE(storyShown());
}

TEST_F(PeriodicStory, PopStrfRestartsTheText)
{
    startTimer(1);
    timer->ntime = 4;
    text.setLocalPosition({0, 30, 0});
    timer->popStrf();
    EXPECT_TRUE(storyShown());
    EXPECT_EQ(timer->ntime, 0);
    EXPECT_NEAR(text.localPosition().x, moveUi::startPosition.x, 1e-4);
    EXPECT_NEAR(text.localPosition().y, moveUi::startPosition.y, 0.01);
}

} // namespace
