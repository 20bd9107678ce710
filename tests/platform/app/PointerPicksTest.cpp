/*
 * Sends scripted taps through a world that has input, UI, picking and both physics systems, and
 * checks which behaviour hears them. The fixture registers the subsystems and a main camera; a
 * test then adds a collider beside a recording behaviour, lets frames pass and taps a screen point
 * that the camera worked out from a world point. The recorded presses tell whether the pick hit.
 */
#include "platform/app/PointerPicks.hpp"

#include "platform/input/InputSystem.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/physics2d/Physics2D.hpp"
#include "platform/physics3d/BoxCollider3D.hpp"
#include "platform/physics3d/Physics3D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/UiSystem.hpp"
#include "support/TestWorld.hpp"

using namespace platform;

namespace {

class Pressable : public Behaviour {
public:
    static const ClassInfo& info()
    {
        static const ClassInfo info = ClassBuilder<Pressable>("Pressable").build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }
    void onPointerDown() override { presses.push_back("down"); }
    void onPointerUp() override { presses.push_back("up"); }
    std::vector<std::string> presses;
};

class PointerPicksTest : public testing_support::WorldTest {
protected:
    InputSystem input{world};
    UiSystem ui{world, input};
    PointerPicks picks{world, input};
    Physics2D physics2d{world};
    Physics3D physics3d{world};

    PointerPicksTest()
    {
        world.addSubsystem(input);
        world.addSubsystem(ui);
        world.addSubsystem(picks);
        world.addSubsystem(physics2d);
        world.addSubsystem(physics3d);
        SceneObject& eye = world.createObject("Main Camera");
        eye.setTag("MainCamera");
        eye.setPosition({0, 0, -10});
        eye.add<Camera>();
    }
    ~PointerPicksTest() override
    {
        // Members are destroyed before the base fixture, so they have to leave its world here,
        // while they still exist.
        for (Subsystem* s : std::initializer_list<Subsystem*>{&input, &ui, &picks, &physics2d, &physics3d}) world.removeSubsystem(*s);
    }

    void tapAt(Vec2 screen)
    {
        input.input().scriptTap(screen);
        // The press and the release must both have been delivered before the caller compares the
        // list.
        frames(3);
    }
};

} // namespace

TEST_F(PointerPicksTest, APressOnA2DColliderReachesItsBehavioursEvenDisabledOnes)
{
    SceneObject& button = world.createObject("bug");
    button.add<BoxCollider2D>().size = {2, 2};
    Pressable& pressable = button.add<Pressable>();
    pressable.setEnabled(false);
    frames();
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    Vec2 centre = camera->worldToScreen({0, 0, 0});
    tapAt(centre);
    EXPECT_EQ(pressable.presses, (std::vector<std::string>{"down", "up"}));

    // Entries left from the first tap would make the emptiness check below fail.
    pressable.presses.clear();
    tapAt(centre + Vec2{300, 0});
    EXPECT_TRUE(pressable.presses.empty()) << "a press beside the collider picks nothing";
}

TEST_F(PointerPicksTest, ARayFromTheCameraPicksA3DCollider)
{
    SceneObject& bug = world.createObject("boss");
    bug.setPosition({1, 1, 5});
    bug.add<BoxCollider3D>().size = {1, 1, 1};
    Pressable& pressable = bug.add<Pressable>();
    frames();
    // The tap aims at the plane z = 0 while the box sits around z = 5, so the ray has to carry on
    // past that plane to hit it.
    tapAt(Camera::main()->worldToScreen({1, 1, 0}));
    EXPECT_EQ(pressable.presses, (std::vector<std::string>{"down", "up"}));
}
