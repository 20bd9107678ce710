// Not a check of pixels: draws a small scene of the test sprites, a particle
// effect and a glow on two cameras into build/present_demo.png for a look by
// eye. It does check that the sprite folder loads.

#include "RenderWorld.hpp"

#include "platform/fx/ParticleSystem.hpp"
#include "platform/render/LensFlare.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/SpriteLoader.hpp"
#include "platform/render/TrailRenderer.hpp"

#include <filesystem>

using namespace platform;

using PresentDemo = RenderWorld;

TEST_F(PresentDemo, SavesAPictureToLookAt)
{
    loadSprites(world, VESKELIN_SOURCE_ASSETS "/sprites");
    // Pairs the name with what the world's resources hold under it. The assertion below stops the
    // test if the character sprite was not loaded.
    auto asset = [&](const char* name) { return Asset<SpriteAsset>{name, world.resources().find<SpriteAsset>(name)}; };
    ASSERT_TRUE(asset("test_character"));
    // Layers draw in the order of this list, so Front covers Back. The list takes effect with the
    // applySceneSettings call.
    world.sceneSettings()["sortingLayers"] = {"Default", "Back", "Front", "ui", "UI"};
    render.applySceneSettings();

    // Far layer 8 through a background camera; the main camera keeps its picture.
    Camera& back = camera("backCam", {0, 0, -10}, -1);
    back.backgroundColor = {0.35f, 0.55f, 0.8f, 1};
    back.cullingMask = 1 << 8;
    back.orthographicSize = 10;
    Camera& main = camera("mainCam", {0, 0, -10}, 0);
    main.object().setTag("MainCamera");
    // Clearing here would wipe the sky and hills that the background camera has just drawn.
    main.clearFlags = CameraClear::Nothing;
    // Every layer but 8, so the two masks share nothing and the far objects are not drawn a second
    // time at the main camera's scale.
    main.cullingMask = ~(1 << 8);

    auto& sun = world.createObject("sun").add<LensFlare>();
    // The background camera shows 10 units up and about 17.8 to the side, twice the main view, so
    // this point is inside its picture.
    sun.object().setPosition({10, 6, 0});
    sun.object().setLayer(8);
    sun.size = 5;
    sun.color = {1, 0.95f, 0.6f, 0.9f};
    for (int i = 0; i < 6; ++i) {
        auto& hill = world.createObject("hill").add<MeshRenderer>();
        hill.shape = "sphere";
        hill.size = {7, 7};
        hill.color = {0.4f, 0.6f, 0.75f, 1};
        // Centres run from x -16 to 19 in steps of 7, which spreads the six hills across the wide
        // view.
        hill.object().setPosition({-16.0f + i * 7, -9, 0});
        hill.object().setLayer(8);
    }

    // 19 tiles at whole units from -9 to 9 cover the main view, which ends near 8.9 on both sides.
    for (int x = -9; x <= 9; ++x) sprite("ground", asset("test_tile"), {float(x), -4.5f}).sortingLayer = "Back";
    SpriteRenderer& hero = sprite("hero", asset("test_character"), {-3, -4});
    hero.sortingLayer = "Front";
    hero.object().setLocalScale({2, 2, 1});
    auto& trail = hero.object().add<TrailRenderer>();
    trail.color = {1, 1, 1, 0.6f};
    trail.width = 0.3f;
    trail.time = 1;
    for (int i = 0; i < 3; ++i) {
        SpriteRenderer& heart = sprite("heart", asset("test_heart"), {-7.5f + i * 1.0f, 4});
        heart.object().setLocalScale({1.5f, 1.5f, 1});
    }
    SpriteRenderer& flipped = sprite("rival", asset("test_character"), {4, -4});
    flipped.flipX = true;
    flipped.color = {1, 0.6f, 0.6f, 1};
    flipped.object().setLocalScale({2, 2, 1});
    auto& box = world.createObject("box").add<MeshRenderer>();
    box.shape = "cube";
    box.size = {1.2f, 1.2f};
    box.color = {0.9f, 0.5f, 0.2f, 1};
    box.object().setPosition({1, -3.3f, 0});
    box.object().setEulerAngles({0, 0, 20});

    auto& sparks = world.createObject("sparks").add<ParticleSystem>();
    sparks.object().setPosition({1, -2.5f, 0});
    sparks.sprite = asset("test_spark");
    sparks.rateOverTime = 40;
    sparks.burst = 20;
    sparks.startSpeed = 4;
    sparks.startSize = 0.35f;
    sparks.gravity = 5;
    sparks.angle = 35;
    sparks.sortingLayer = "Front";
    sparks.startColor = {1, 0.9f, 0.5f, 1};

    // The hero hops across so that the trail has a path.
    for (int i = 0; i < 25; ++i) {
        // x goes from -6 to -3.12. The sine's argument runs from 0 to 3.12, just short of pi, so y
        // rises from -4 to about -2.5 near i = 12 and comes back down: one hop.
        hero.object().setPosition({-6 + i * 0.12f, -4 + 1.5f * std::sin(i * 0.13f), 0});
        // A frame for each step gives the trail and the particles time to build up; one jump to
        // the end would leave no arc to see.
        frames(1);
    }

    std::filesystem::path out = std::filesystem::path(VESKELIN_BINARY).parent_path() / "present_demo.png";
    ASSERT_TRUE(render.saveScreenshot(out));
    // Strictly more than the 20 set as burst, so a single burst alone does not pass.
    EXPECT_GT(sparks.particleCount(), 20);
}
