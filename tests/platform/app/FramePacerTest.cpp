#include "platform/app/FramePacer.hpp"

#include <gtest/gtest.h>

using namespace platform;

TEST(FramePacer, VsyncThatWaitsLeavesThePacingToTheDisplay)
{
    for (int hz : {60, 120, 144}) {
        FramePacer pacer(true, hz);
        for (int i = 0; i < 200; ++i) EXPECT_EQ(pacer.waitAfter(1.0 / hz, 50), 0) << hz << " Hz, frame " << i;
        EXPECT_TRUE(pacer.displayPaced());
    }
}

TEST(FramePacer, WithoutVsyncTheLoopSleepsToTheTargetRate)
{
    struct Case {
        int target;
        double frame, wait;
    };
    const Case cases[] = {
        {50, 0.005, 0.015},
        {-1, 0.005, 0.015}, // as the display allows, and there is no display pacing: 50
        {0, 0.010, 0.010},
        {30, 0.010, 1.0 / 30 - 0.010},
        {50, 0.030, 0},     // a slow frame waits for nothing
    };
    for (const Case& c : cases) {
        FramePacer pacer(false, 60);
        EXPECT_NEAR(pacer.waitAfter(c.frame, c.target), c.wait, 1e-9) << c.target << " fps, " << c.frame << " s";
    }
}

TEST(FramePacer, VsyncThatReturnsAtOnceFallsBackToTheTargetRate)
{
    FramePacer pacer(true, 60);
    for (int i = 0; i < FramePacer::kUnpacedFrames - 1; ++i) EXPECT_EQ(pacer.waitAfter(0.001, 50), 0);
    EXPECT_NEAR(pacer.waitAfter(0.001, 50), 0.019, 1e-9);
    EXPECT_FALSE(pacer.displayPaced());
    EXPECT_NEAR(pacer.waitAfter(0.001, 50), 0.019, 1e-9) << "once given away, it stays given away";

    // A quick frame now and then among real refreshes is not taken for missing vsync.
    FramePacer steady(true, 60);
    for (int i = 0; i < 300; ++i) steady.waitAfter(i % 3 == 0 ? 0.001 : 1.0 / 60, 50);
    EXPECT_TRUE(steady.displayPaced());

    // Frames that are busy but still quicker than the display, a slow one among them, give it away too.
    FramePacer busy(true, 60);
    for (int i = 0; i < 100; ++i) busy.waitAfter(i % 4 == 0 ? 0.02 : 0.01, 50);
    EXPECT_FALSE(busy.displayPaced());
}
