/*
 * Runs a drifting camera object for one real second and checks how far it went along x. The switch
 * and the speed are set before the first frame, and the time scale shows that the drift follows
 * game time.
 */
#include "support/TestWorld.hpp"
#include "world/transportCam.hpp"

#include <gtest/gtest.h>

namespace world_test {
namespace {

struct DriftCase {
    const char* what;
    bool autoGo;
    float moveSpeed;
    float timeScale;
    float expectedX;  // after one second of real time
};

class transportCamDrift : public testing_support::WorldTest, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(transportCamDrift, OneRealSecond)
{
    const DriftCase& c = GetParam();
    world.time().setTimeScale(c.timeScale);
    auto& o = world.createObject("cam");
    auto& drift = o.add<transportCam>();
    drift.autoGo = c.autoGo;
    drift.moveSpeed = c.moveSpeed;
    // 50 frames make one real second, 0.02 seconds each.
    frames(50);
    EXPECT_NEAR(o.position().x, c.expectedX, 1e-4f);
    EXPECT_EQ(o.position().y, 0);
}

// The distance is speed × 0.01 × game seconds: 3 × 0.01 × 1 = 0.03, and 3 × 0.01 × 20 = 0.6 at
// time scale 20.
INSTANTIATE_TEST_SUITE_P(Cases, transportCamDrift,
                         ::testing::Values(DriftCase{"defaultIsThreeHundredthsAGameSecond", true, 3, 1, 0.03f},
                                           DriftCase{"followsGameTime", true, 3, 20, 0.6f},
                                           DriftCase{"offStaysPut", false, 3, 20, 0}),
                         [](const auto& param) { return std::string(param.param.what); });

} // namespace
} // namespace world_test
