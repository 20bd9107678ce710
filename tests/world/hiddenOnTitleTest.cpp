// A course pick-up is out of sight behind the title and in sight during the run.

#include "platform/render/SpriteRenderer.hpp"
#include "support/TestWorld.hpp"
#include "world/hiddenOnTitle.hpp"

using namespace platform;

namespace {

class HiddenOnTitleTest : public testing_support::WorldTest {
protected:
    SceneObject& title = world.createObject("title");
    SceneObject& item = world.createObject("flowerItem(Clone)");
    SpriteRenderer& sprite = item.add<SpriteRenderer>();

    HiddenOnTitleTest() { item.add<hiddenOnTitle>(); }
};

TEST_F(HiddenOnTitleTest, FollowsTheTitleBothWays)
{
    frames();
    EXPECT_FALSE(sprite.enabled()) << "under the title";
    title.setActive(false);
    frames();
    EXPECT_TRUE(sprite.enabled()) << "in the run";
    EXPECT_TRUE(item.activeSelf()) << "the pick-up itself stays";
    title.setActive(true);
    frames();
    EXPECT_FALSE(sprite.enabled()) << "back on the title";
}

} // namespace
