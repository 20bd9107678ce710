/*
 * Drives a world with frames of chosen length and checks how real time turns into game time and
 * fixed steps.
 */
#include "support/TestWorld.hpp"

using namespace platform;

namespace {
// Counts the fixed updates the world delivers, which makes the number of physics steps visible to
// the test.
class StepCounter : public Behaviour {
public:
    static const ClassInfo& info()
    {
        static const ClassInfo info = ClassBuilder<StepCounter>("StepCounter").build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }
    void fixedUpdate() override { ++steps; }
    int steps = 0;
};
} // namespace

using TimeTest = testing_support::WorldTest;

TEST_F(TimeTest, PhysicsStepsPerFrameFollowTheTimeScale)
{
    StepCounter& counter = world.createObject("c").add<StepCounter>();
    struct Case {
        float scale;
        int frames;
        int steps;
    };
    // A step covers 0.02 seconds of game time. At scale 20 one frame covers 0.4 seconds, or 20
    // steps; at 0.5 a frame covers half a step, so the remainder must carry over to give 5 steps
    // in 10 frames.
    const Case cases[] = {{20, 1, 20}, {20, 10, 200}, {1, 10, 10}, {0.5f, 10, 5}, {0, 10, 0}};
    for (const auto& c : cases) {
        world.time().setTimeScale(c.scale);
        counter.steps = 0;
        for (int i = 0; i < c.frames; ++i) world.frame(0.02);
        EXPECT_EQ(counter.steps, c.steps) << "scale " << c.scale;
    }
}

TEST_F(TimeTest, AStallIsCappedAndTheClocksAdvance)
{
    world.time().setTimeScale(20);
    world.frame(5.0); // a five-second stall
    EXPECT_DOUBLE_EQ(world.time().realTime(), Time::maxRealDelta);
    EXPECT_NEAR(world.time().frameGameTime(), Time::maxRealDelta * 20, 1e-9);
    // The 100 steps are 2 seconds of game time: a capped delta of 0.1 times 20.
    EXPECT_EQ(world.time().fixedStepCount(), 100u);
    EXPECT_EQ(world.time().frameCount(), 1u);
}

TEST_F(TimeTest, ATimeScaleSetDuringAFrameAppliesFromTheNextFrame)
{
    world.time().setTimeScale(1);
    world.frame(0.02);
    world.time().setTimeScale(20); // as a behaviour would, between phases
    // The delta was fixed when the frame began, so the new scale does not show yet.
    EXPECT_FLOAT_EQ(world.time().deltaTime(), 0.02f);
    world.frame(0.02);
    EXPECT_FLOAT_EQ(world.time().deltaTime(), 0.4f);
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime(), 0.02f);
}
