/*
 * Draws small scenes of solid colour sprites without a window and checks single pixels of the
 * result. Tests set scene settings, cameras and sprites, run frames and then read the screen,
 * which draws the current frame if that has not happened yet. Sample points are given in world
 * units and turned into pixels by one helper. The checks cover the order of cameras and sprites,
 * their placement, when a frame is drawn at all, and fog.
 */
#include "RenderWorld.hpp"

#include "platform/render/Renderer.hpp"

using namespace platform;

namespace {

// 128 is what a component of 0.5 becomes in eight bits, as 127.5 rounds up; the grey matches a
// background of 0.5.
constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255},
    kWhite{255, 255, 255, 255}, kMagenta{255, 0, 255, 255}, kCyan{0, 255, 255, 255}, kGrey{128, 128, 128, 255},
    kOrange{255, 128, 0, 255};

// Fills its rectangle in screen pixels, after every camera.
class Overlay : public Behaviour, public Drawable {
public:
    static const ClassInfo& info()
    {
        static const ClassInfo info = ClassBuilder<Overlay>("Overlay").build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }
    // Puts the rectangle in frame pixels, so no camera's position or mask matters to it.
    bool screenSpace() const override { return true; }
    void draw(DrawContext& context) override { context.renderer.fillRect({0, 0}, {40, 40}, {0, 1, 1, 1}); }
};

// With orthographicSize 5 a world unit is 72 logical pixels and the camera's
// position is the centre of the frame (640, 360).
Vec2 screenOf(Vec2 w) { return {640 + w.x * 72, 360 - w.y * 72}; }

class RenderSystemTest : public RenderWorld {
protected:
    // Valid only for a camera at x 0, y 0 with the default size. The fraction of a pixel is cut
    // off: x 0.8 gives 697.6 and reads column 697.
    Rgba8 at(const Image& image, Vec2 w)
    {
        Vec2 p = screenOf(w);
        return image.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

TEST_F(RenderSystemTest, DrawsCamerasByDepthAndDrawablesBySortingLayerOrderAndCreation)
{
    world.sceneSettings()["sortingLayers"] = {"Default", "Back", "Front", "ui", "UI"};
    // The list above is only data until this call reads it.
    render.applySceneSettings();

    // Made first but deeper: the main camera draws over it without clearing.
    Camera& main = camera("main", {0, 0, -10}, 0);
    main.object().setTag("MainCamera");
    // The deeper camera has already filled the frame with grey, and a clear here would wipe its
    // layer 8 sprite.
    main.clearFlags = CameraClear::Nothing;
    main.cullingMask = 1 << 0;
    Camera& back = camera("back", {0, 0, -10}, -1);
    back.backgroundColor = {0.5f, 0.5f, 0.5f, 1};
    back.cullingMask = 1 << 8;

    // Sorting layer beats creation: red (Front) made first, green (Back) second.
    auto red = solid("red", kRed);
    sprite("front", red, {0, 0}).sortingLayer = "Front";
    sprite("backLayer", solid("green", kGreen), {0.5f, 0}).sortingLayer = "Back";
    // Order in layer beats creation.
    sprite("high", solid("blue", kBlue), {-3, 0}).orderInLayer = 5;
    sprite("low", solid("yellow", kYellow), {-2.5f, 0}).orderInLayer = 1;
    // Same layer and order: the newer one is on top.
    auto white = solid("white", kWhite);
    sprite("older", white, {3, 0});
    sprite("newer", solid("orange", kOrange), {3.5f, 0});
    // Hidden.
    sprite("hidden", solid("magenta", kMagenta), {0, 3}).setEnabled(false);
    // Only the background camera draws layer 8; no camera draws layer 9.
    sprite("far", white, {0, -3}, 8);
    sprite("nowhere", red, {3, -3}, 9);
    world.createObject("overlay").add<Overlay>();

    frames(1);
    Image frame = render.readScreen();

    EXPECT_EQ(at(frame, {-0.25f, 0}), kRed) << "Front over Back where they overlap";
    EXPECT_EQ(at(frame, {0.8f, 0}), kGreen);
    // Blue spans -3.5 to -2.5 and yellow -3 to -2, so both cover -2.75, while -2.2 is yellow
    // alone. Yellow was made later and would win by age.
    EXPECT_EQ(at(frame, {-2.75f, 0}), kBlue) << "order 5 over order 1";
    EXPECT_EQ(at(frame, {-2.2f, 0}), kYellow);
    // White ends at 3.5 and orange starts at 3, so both cover 3.25.
    EXPECT_EQ(at(frame, {3.25f, 0}), kOrange) << "the newer of two equals on top";
    // The grey comes from the background camera's clear, which shows wherever nothing was drawn.
    EXPECT_EQ(at(frame, {0, 3}), kGrey) << "a disabled renderer draws nothing";
    EXPECT_EQ(at(frame, {0, -3}), kWhite) << "layer 8 through the background camera";
    EXPECT_EQ(at(frame, {3, -3}), kGrey) << "layer 9 is in no camera's mask";
    EXPECT_EQ(frame.pixel(5, 5), kCyan) << "screen-space drawables after every camera";
}

TEST_F(RenderSystemTest, TheDeepestClearingCameraWipesTheOnesBelow)
{
    // Made first but with the higher depth, so it draws last and its blue clear covers the red
    // one. Depth decides here, not the order of creation.
    camera("top", {0, 0, -10}, 2).backgroundColor = {0, 0, 1, 1};
    camera("bottom", {0, 0, -10}, 1).backgroundColor = {1, 0, 0, 1};
    sprite("s", solid("green", kGreen), {0, 0});

    frames(1);
    Image frame = render.readScreen();

    EXPECT_EQ(at(frame, {3, 3}), kBlue);
    EXPECT_EQ(at(frame, {0, 0}), kGreen) << "the top camera draws the sprite again after its clear";
}

TEST_F(RenderSystemTest, PlacesSpritesByPivotScaleAndRotation)
{
    camera("cam", {0, 0, -10});
    auto asset = solid("red", kRed);
    asset.value->sprite.pivot = {0, 0}; // bottom-left corner at the object
    SpriteRenderer& r = sprite("s", asset, {1, 1});
    // With the pivot at the corner the sprite grows only right and up from (1, 1): x 1 to 3, y 1
    // to 2. The three samples lie inside, just left of it and just above it.
    r.object().setLocalScale({2, 1, 1});

    frames(1);
    Image frame = render.readScreen();
    EXPECT_EQ(at(frame, {2.9f, 1.5f}), kRed);
    EXPECT_NE(at(frame, {0.9f, 1.5f}), kRed);
    EXPECT_NE(at(frame, {2, 2.1f}), kRed);

    // The two-unit side now points up and the one-unit side left, so the sprite covers x 0 to 1
    // and y 1 to 3. The point (2.5, 1.5), covered before, is free.
    r.object().setEulerAngles({0, 0, 90}); // turns counter-clockwise about the pivot
    frames(1);
    frame = render.readScreen();
    EXPECT_EQ(at(frame, {0.5f, 2.9f}), kRed);
    EXPECT_NE(at(frame, {2.5f, 1.5f}), kRed);
}

TEST_F(RenderSystemTest, HeadlessDrawsOnlyWhenAskedOrWhenTheScreenIsRead)
{
    camera("cam", {0, 0, -10});
    frames(3);
    // Three frames of the world have run, yet none was drawn.
    EXPECT_EQ(render.framesDrawn(), 0u);

    render.requestDraw();
    frames(1);
    EXPECT_EQ(render.framesDrawn(), 1u);
    frames(2);
    EXPECT_EQ(render.framesDrawn(), 1u) << "a request covers one frame";

    // The last two frames went by undrawn, so this read has to draw and the count goes from 1 to
    // 2.
    render.readScreen();
    EXPECT_EQ(render.framesDrawn(), 2u) << "a read of an undrawn frame draws it";
    render.readScreen();
    EXPECT_EQ(render.framesDrawn(), 2u) << "a second read of the same frame does not draw again";
}

// Reads the screen at the end of the frame in which it moved its sprite.
class EndOfFrameReader : public Behaviour {
public:
    static const ClassInfo& info()
    {
        static const ClassInfo info = ClassBuilder<EndOfFrameReader>("EndOfFrameReader").build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }

    // A coroutine over two waits. It moves the target during a later frame and reads only at that
    // frame's end, so the picture has to include a move made in the same frame. The target is held
    // by reference and must live until the sequence is done.
    Sequence moveThenRead(SceneObject& target)
    {
        co_await nextFrame();
        target.setPosition({0, 0, 0});
        co_await endOfFrame();
        shot = world().subsystem<RenderSystem>()->readScreen();
    }
    // Stays empty until the sequence has run to its end, which the test asserts before it looks at
    // pixels.
    Image shot;
};

TEST_F(RenderSystemTest, AScreenReadAfterAnEndOfFrameWaitSeesThatFrame)
{
    camera("cam", {0, 0, -10});
    // At x 20 the sprite is far outside the view, so red at the centre can come only from the
    // move.
    SpriteRenderer& s = sprite("s", solid("red", kRed), {20, 0});
    auto& reader = world.createObject("reader").add<EndOfFrameReader>();
    reader.startSequence(reader.moveThenRead(s.object()));
    frames(2);
    ASSERT_FALSE(reader.shot.empty());
    EXPECT_EQ(at(reader.shot, {0, 0}), kRed);
}

TEST_F(RenderSystemTest, UnknownSortingLayersDrawInLayerZero)
{
    world.sceneSettings()["sortingLayers"] = {"Default", "Top"};
    render.applySceneSettings();
    EXPECT_EQ(render.sortingLayers().index("Top"), 1);
    // The index is the place in the list, and a name not in it gets 0, the same as "Default".
    EXPECT_EQ(render.sortingLayers().index("Nope"), 0);
}

TEST_F(RenderSystemTest, SceneRenderSettingsAreReadAndFogVeilsTheWorldOnly)
{
    // Colours are accepted both as a hex string and as a list of numbers from 0 to 1.
    world.sceneSettings()["render"] = {{"fog", true}, {"fogColor", "#000000"}, {"ambientColor", {0.1, 0.2, 0.3}}};
    render.applySceneSettings();
    EXPECT_TRUE(render.settings().fog);
    EXPECT_FLOAT_EQ(render.settings().ambientColor.g, 0.2f);

    // A white background, so the black sampled below can only be the fog.
    camera("cam", {0, 0, -10}).backgroundColor = {1, 1, 1, 1};
    world.createObject("overlay").add<Overlay>();
    frames(1);
    Image frame = render.readScreen();
    EXPECT_EQ(at(frame, {3, 3}), (Rgba8{0, 0, 0, 255})) << "opaque black fog hides the world";
    EXPECT_EQ(frame.pixel(5, 5), kCyan) << "UI is drawn over the fog";

    // Changes the live settings directly; applySceneSettings is not called again.
    render.settings().fog = false;
    // Needed before the next read: a second read of the same frame returns the picture already
    // drawn, still with fog.
    frames(1);
    EXPECT_EQ(at(render.readScreen(), {3, 3}), kWhite) << "a run-time change applies to the next frame";
}

} // namespace
