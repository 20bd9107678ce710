/*
 * Checks how scene_look reads and changes the render settings of a world, and that it leaves them
 * alone when the world has no render system added. The fixture always owns a render system, but
 * only lookOfScene adds it to the world, so calling that helper or leaving it out decides which
 * case a test covers.
 */
#include "support/TestWorld.hpp"

#include "platform/render/RenderSystem.hpp"
#include "platform/render/SceneLook.hpp"

using namespace platform;

namespace {

class SceneLookTest : public testing_support::WorldTest {
protected:
    // The scene's own look, as its file would give it.
    void lookOfScene()
    {
        world.sceneSettings()["render"] = {{"fog", true}, {"fogColor", {0.1, 0.2, 0.3, 0.4}}, {"ambientColor", {0.5, 0.6, 0.7}}};
        // The values must be in the world's scene settings before this call, which carries them
        // over into render.settings().
        render.applySceneSettings();
        world.addSubsystem(render);
    }

    RenderSystem render{world};
};

void expectColor(Color actual, Color expected)
{
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

} // namespace

TEST_F(SceneLookTest, ReadsTheAmbientLightAndTintsTheFogKeepingItsStrength)
{
    lookOfScene();
    const std::optional<Color> ambient = scene_look::ambientColor(world);
    ASSERT_TRUE(ambient.has_value());
    // The scene gives three components, so alpha comes out as 1.
    expectColor(*ambient, {0.5f, 0.6f, 0.7f, 1});

    scene_look::tintFog(world, {0.9f, 0.8f, 0.7f, 1});
    expectColor(render.settings().fogColor, {0.9f, 0.8f, 0.7f, 0.4f});
    EXPECT_TRUE(render.settings().fog);
    // A translucent tint does not thin the fog either.
    scene_look::tintFog(world, {0, 0, 0, 0});
    expectColor(render.settings().fogColor, {0, 0, 0, 0.4f});
    expectColor(render.settings().ambientColor, {0.5f, 0.6f, 0.7f, 1});
}

TEST_F(SceneLookTest, AWorldThatDrawsNothingHasNoLookToChange)
{
    // The render system exists but the world does not draw through it.
    const RenderSettings before = render.settings();
    EXPECT_FALSE(scene_look::ambientColor(world).has_value());
    scene_look::tintFog(world, {1, 0, 0, 1});
    // The copy in before was taken ahead of the tint, so a change to the live settings would show
    // here.
    expectColor(render.settings().fogColor, before.fogColor);
}
