#include "core/eventCon.hpp"
#include "player/hearts.hpp"
#include "services/HeartReward.hpp"
#include "services/netNad_vesk.hpp"
#include "support/TestWorld.hpp"

using namespace platform;

namespace {

using HeartRewardTest = testing_support::WorldTest;

// The row is redrawn only where the title or the new-friend banner shows;
// elsewhere the new run draws it. Without "rstWall" no run starts, so vad stays
// set for the one that does.
TEST_F(HeartRewardTest, RedrawsTheRowOnlyOverTheTitleOrTheBanner)
{
    struct Case {
        const char* screen;  // nullptr: neither shows
        int hearts;
    };
    const Case cases[] = {{"title", 3}, {"banga", 3}, {nullptr, 0}};
    for (const Case& c : cases) {
        World fresh;
        fresh.makeCurrent();
        fresh.beginSceneBuild("test");
        fresh.finishSceneBuild();
        auto& state = fresh.createObject("gameState").add<eventCon>();
        state.heartN = 2;
        auto& canvas = fresh.createObject("Canvas");
        auto& row = fresh.createObject("hearts", &canvas).add<hearts>();
        row.heart = fresh.createTemplate("heart").ref();
        auto& offer = fresh.createObject("rwdBt", &canvas);
        if (c.screen) fresh.createObject(c.screen, &canvas);
        auto& effect = fresh.createTemplate("heartAdd");
        auto& granter = fresh.createObject("netAd").add<netNad_vesk>();
        granter.object().setPosition({1, 2, 0});
        heart_reward::grant(granter, &effect);
        EXPECT_EQ(static_cast<int>(row.object().childCount()), c.hearts) << (c.screen ? c.screen : "course");
        EXPECT_FALSE(offer.activeSelf());
        EXPECT_EQ(state.vad, 1);
        const SceneObject* placed = canvas.findChild("heartAdd(Clone)");
        ASSERT_NE(placed, nullptr) << "the effect goes under the canvas";
        EXPECT_EQ(placed->position(), (Vec3{1, 2, 0})) << "at the granter's place";
    }
    world.makeCurrent();
}

} // namespace
