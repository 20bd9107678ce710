// The stomp sensor under the player's feet.

#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "support/TestWorld.hpp"
#include "world/stamp.hpp"

using namespace platform;

namespace {

// The members are built in declaration order, so the player exists before its body, the feet
// before the box and the stomp sensor on them. The constructor adds the foot mark and the three
// faces and then runs one frame, so each test starts after that frame.
class StampTest : public testing_support::WorldTest {
protected:
    SceneObject& player = world.createObject("playerCube");
    Body2D& body = player.add<Body2D>();
    SceneObject& feet = world.createObject("stamp", &player);
    BoxCollider2D& box = feet.add<BoxCollider2D>();
    stamp& stomp = feet.add<stamp>();
    SceneObject& face = world.createObject("face", &world.createObject("njbj_toory", &player));

    StampTest()
    {
        world.createObject("stampfoot", &feet);
        // One face is active at the start, so a swap to "face a" shows up as two changes.
        for (const char* name : {"face 0", "face n", "face a"}) world.createObject(name, &face).setActive(name == std::string("face 0"));
        frames(1);
    }

    // Hands the sensor a contact made by hand, so no physics overlap is needed. Just the touched
    // object is filled in, and its tag is what varies.
    void land(const std::string& tag)
    {
        auto& other = world.createObject("other");
        other.setTag(tag);
        Contact2D c;
        c.object = &other;
        stomp.onTriggerBegin(c);
    }
    bool shown(const char* name) const { return face.findChild(name)->activeSelf(); }
};

} // namespace

TEST_F(StampTest, TheFootMarkIsHiddenBeforeTheFirstFrame)
{
    EXPECT_FALSE(feet.findChild("stampfoot")->activeSelf());
}

TEST_F(StampTest, EnemiesStopAndBounceThePlayerTheBossOnlyBouncesIt)
{
    struct Case {
        const char* tag;
        // The first two rows replace the velocity, dropping the sideways 0.5. "Boss" adds 10 / 1
        // to the fall instead: -1 + 10 = 9, with 0.5 kept.
        Vec2 velocity;  // from (0.5, -1) and jumpForce 10 on a body of mass 1
        bool stomped;
        bool boxBecomesTrigger;
    };
    const Case cases[] = {{"Enemy", {0, 10}, true, false},
                          {"mBoss", {0, 10}, true, false},
                          {"Boss", {0.5f, 9}, true, true},
                          {"enemy", {0.5f, -1}, false, false},
                          {"hurdle", {0.5f, -1}, false, false}};
    // One player serves all rows, so everything a stomp changes is reset first. Without it the
    // trigger flag set by "Boss" would still be on for "enemy".
    for (const Case& c : cases) {
        body.velocity = {0.5f, -1};
        box.isTrigger = false;
        face.findChild("face 0")->setActive(true);
        face.findChild("face a")->setActive(false);
        land(c.tag);
        EXPECT_EQ(body.velocity, c.velocity) << c.tag;
        EXPECT_EQ(box.isTrigger, c.boxBecomesTrigger) << c.tag;
        EXPECT_EQ(shown("face a"), c.stomped) << c.tag;
        EXPECT_EQ(shown("face 0"), !c.stomped) << c.tag;
        EXPECT_FALSE(shown("face n")) << c.tag;
    }
}

TEST_F(StampTest, APlayerWithoutFacesIsStillBounced)
{
    world.destroy(*player.findChild("njbj_toory"));
    frames(1);
    // Zeroed after the frame, so nothing that frame did to the body reaches the check.
    body.velocity = {};
    land("Enemy");
    EXPECT_EQ(body.velocity, (Vec2{0, 10}));
}
