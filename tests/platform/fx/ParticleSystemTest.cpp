/*
 * Advances particle systems by known times and compares particle counts with rate times seconds
 * plus bursts. Most tests call simulate directly, one runs whole frames to check the choice of
 * clock, and the last compares the bounds of seeded runs.
 */
#include "support/TestWorld.hpp"

#include "platform/fx/ParticleSystem.hpp"

using namespace platform;
using testing_support::WorldTest;

namespace {

class ParticleSystemTest : public WorldTest {
protected:
    // The default lifetime of 5 seconds is longer than the runs in the emission test, so no
    // particle expires there and the count equals the number emitted.
    ParticleSystem& system(float rate, float lifetime = 5)
    {
        auto& p = world.createObject("fx").add<ParticleSystem>();
        p.rateOverTime = rate;
        p.startLifetime = lifetime;
        return p;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateWithBurstsAtEachCycle)
{
    struct Case {
        const char* name;
        float seconds;
        int burst;
        float duration;
        bool loop;
        int expected;
    };
    // A burst comes at the start of a cycle. In 2.5 seconds, cycles of 1 second start at 0, 1 and
    // 2, giving 3 * 4 = 12 on top of 25. Without looping, emission ends after 1 second: 10 + 2 =
    // 12.
    for (const Case& c : {Case{"rate only", 1, 0, 5, true, 10}, Case{"burst first", 1, 3, 5, true, 13},
                          Case{"a burst per cycle", 2.5f, 4, 1, true, 25 + 12},
                          Case{"one cycle without loop", 3, 2, 1, false, 12}}) {
        SCOPED_TRACE(c.name);
        ParticleSystem& p = system(10);
        p.burst = c.burst;
        p.duration = c.duration;
        p.loop = c.loop;
        p.play();
        p.simulate(c.seconds);
        EXPECT_EQ(p.particleCount(), c.expected);
        world.destroy(p.object());
        frames(1);
    }
}

TEST_F(ParticleSystemTest, EmissionOffStopsNewParticlesWhileOldOnesLive)
{
    ParticleSystem& p = system(10, 1.5f);
    p.simulate(1);
    ASSERT_EQ(p.particleCount(), 10);
    p.emissionEnabled = false;
    // At 1.4 seconds even the oldest particle is younger than its lifetime of 1.5.
    p.simulate(0.4f);
    EXPECT_EQ(p.particleCount(), 10);
    // At 2.6 seconds the youngest, born by 1.0, has expired. The system still counts as playing
    // because emission was switched off but stop was not called.
    p.simulate(1.2f);
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_TRUE(p.isPlaying());
}

TEST_F(ParticleSystemTest, StopClearAndTheCap)
{
    ParticleSystem& p = system(100);
    p.maxParticles = 30;
    p.simulate(1);
    // The rate alone would give 100 in this second.
    EXPECT_EQ(p.particleCount(), 30);
    p.stop();
    p.clear();
    p.simulate(1);
    EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(ParticleSystemTest, FollowsTheFrameClockItIsSetTo)
{
    ParticleSystem& scaled = system(10);
    ParticleSystem& unscaled = world.createObject("real").add<ParticleSystem>();
    unscaled.rateOverTime = 10;
    unscaled.startLifetime = 5;
    unscaled.unscaledTime = true;
    world.time().setTimeScale(0);
    // Fifty frames of 0.02 seconds are 1 second of real time, but no game time at scale 0.
    frames(50);
    EXPECT_EQ(scaled.particleCount(), 0);
    EXPECT_EQ(unscaled.particleCount(), 10);
}

TEST_F(ParticleSystemTest, SimulatesChildrenWhenAsked)
{
    ParticleSystem& parent = system(10);
    auto& child = world.createObject("child", &parent.object()).add<ParticleSystem>();
    child.rateOverTime = 20;
    child.startLifetime = 5;
    parent.simulate(1, false);
    EXPECT_EQ(child.particleCount(), 0);
    parent.simulate(1, true);
    EXPECT_EQ(child.particleCount(), 20);
    // The parent advanced in both calls, so 2 seconds at 10 give 20; the child advanced in the
    // second call only.
    EXPECT_EQ(parent.particleCount(), 20);
}

// The spread of particles after a second from a given seed.
std::pair<Vec2, Vec2> spreadAfterASecond(std::uint64_t seed)
{
    World w;
    w.makeCurrent();
    w.beginSceneBuild("fx");
    w.finishSceneBuild();
    // The seed has to be set before simulate makes its draws.
    w.random().setSeed(seed);
    auto& p = w.createObject("fx").add<ParticleSystem>();
    p.shape = "circle";
    p.gravity = 3;
    p.simulate(1);
    Vec2 min, max;
    // EXPECT is needed here because ASSERT returns without a value, which does not compile in a
    // function that returns one.
    EXPECT_TRUE(p.worldBounds(min, max));
    return {min, max};
}

TEST(ParticleDeterminism, TheSameSeedGivesTheSameParticles)
{
    EXPECT_EQ(spreadAfterASecond(7), spreadAfterASecond(7));
    // The bounds stand in for the particles themselves: another seed must move at least one edge.
    EXPECT_NE(spreadAfterASecond(7), spreadAfterASecond(8));
}

} // namespace
