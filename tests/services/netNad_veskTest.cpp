#include "core/eventCon.hpp"
#include "services/netNad_vesk.hpp"
#include "support/TestWorld.hpp"

#include <gtest/gtest.h>

namespace {
using HeartGrantTest = testing_support::WorldTest;

TEST_F(HeartGrantTest, ExtHeartAddsAHeartAndAPopUpUnderTheCanvas)
{
    auto& holder = world.createObject("gameState");
    auto& state = holder.add<eventCon>();
    state.heartN = 1;
    auto& canvas = world.createObject("Canvas");
    auto& popup = world.createTemplate("heartAdd");
    auto& ad = world.createObject("netAd");
    ad.setPosition({2, 3, 0});
    auto& grant = ad.add<netNad_vesk>();
    grant.htadd = popup.ref();
    grant.extHeart();
    EXPECT_EQ(state.heartN, 2);
    ASSERT_EQ(canvas.childCount(), 1u);
    EXPECT_EQ(canvas.child(0)->name(), "heartAdd(Clone)");
    EXPECT_EQ(canvas.child(0)->position(), (platform::Vec3{2, 3, 0}));

    world.destroy(canvas);
    frames();
    grant.extHeart();  // no canvas: the heart still counts
    EXPECT_EQ(state.heartN, 3);
}

} // namespace
