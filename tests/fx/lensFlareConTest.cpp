/*
 * Tests how lensFlareCon fades a flare. The fixture puts both components on one object, with
 * control built from the flare. A test starts a fade, runs world frames, then reads the flare's
 * brightness and enabled state.
 */
#include "fx/lensFlareCon.hpp"
#include "platform/render/LensFlare.hpp"
#include "support/TestWorld.hpp"

namespace fx_test {
namespace {

class lensFlareConTest : public testing_support::WorldTest {
protected:
    platform::LensFlare& flare = [this]() -> platform::LensFlare& {
        auto& o = world.createObject("Camera_bg");
        // The object stays inactive until brightness is set and control is added, so the starting
        // value is in place before activation.
        o.setActive(false);
        auto& f = o.add<platform::LensFlare>();
        f.brightness = 1;
        return f;
    }();
    lensFlareCon& control = [this]() -> lensFlareCon& {
        auto& c = flare.object().add<lensFlareCon>();
        flare.object().setActive(true);
        return c;
    }();
};

TEST_F(lensFlareConTest, SmdoffDimsABrightnessOfOneAwayInFiveHundredFrames)
{
    EXPECT_FLOAT_EQ(control.orBright, 1);
    EXPECT_EQ(control.lf.get(), &flare);
    control.smdoff();
    frames(100);
    // After 100 frames the fade is 101 steps along: 1 - 0.202 = 0.798.
    EXPECT_NEAR(flare.brightness, 1 - 101 * 0.002f, 1e-4f);
    EXPECT_TRUE(flare.enabled());
    frames(402);
    EXPECT_FLOAT_EQ(flare.brightness, 0);
    EXPECT_FALSE(flare.enabled());
}

TEST_F(lensFlareConTest, DimmingRunsWhileTheGameIsPaused)
{
    world.time().setTimeScale(0);
    control.smdff(0.25f);
    // Four steps of 0.25 take 1 down to 0, so five frames are enough.
    frames(5);
    EXPECT_FLOAT_EQ(flare.brightness, 0);
    EXPECT_FALSE(flare.enabled());
}

TEST_F(lensFlareConTest, RbrightRestoresTheBrightnessItBeganWith)
{
    control.smdff(0.5f);
    frames(3);
    ASSERT_FALSE(flare.enabled());
    control.rbright();
    EXPECT_TRUE(flare.enabled());
    EXPECT_FLOAT_EQ(flare.brightness, 1);
}

} // namespace
} // namespace fx_test
