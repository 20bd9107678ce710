/*
 * Checks that _rainControl raises drop with game time, passes it on as the emission rate and stops
 * once it has reached 100.
 */
#include "fx/_rainControl.hpp"
#include "platform/fx/ParticleSystem.hpp"
#include "support/TestWorld.hpp"

namespace fx_test {
namespace {

class rainControlTest : public testing_support::WorldTest {
protected:
    platform::ParticleSystem& rain = world.createObject("rain").add<platform::ParticleSystem>();
    _rainControl& control = rain.object().add<_rainControl>();
};

TEST_F(rainControlTest, TheRainThickensByHalfAParticlePerGameSecondUpToItsMaximum)
{
    EXPECT_EQ(control.em.get(), &rain);
    // A frame of 0.02 s now counts as 0.4 game seconds, so ten frames make 4 seconds and add 2 to
    // drop.
    world.time().setTimeScale(20);
    frames(2);  // the scale applies from the next frame
    const float before = control.drop;
    frames(10);  // 4 game seconds
    EXPECT_NEAR(control.drop - before, 2, 1e-3f);
    EXPECT_FLOAT_EQ(rain.rateOverTime, control.drop);
    frames(500);  // 200 game seconds more
    EXPECT_GE(control.drop, 100);
    // One frame adds 0.2, so the last step may pass 100 by up to that much; the limit allows for
    // it.
    EXPECT_LT(control.drop, 100.3f);
    const float top = control.drop;
    frames(10);
    EXPECT_FLOAT_EQ(control.drop, top);
}

} // namespace
} // namespace fx_test
