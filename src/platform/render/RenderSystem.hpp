#pragma once
// Engine-internal: the subsystem that draws the world (behaviours reach the
// scene's look through SceneLook.hpp). It owns the Renderer, the text renderer
// and the text cache; the app makes one for its world, open()s it windowed or
// headless, and adds it with World::addSubsystem(). The world must outlive it.
//
// When a frame is drawn (render(), in the frame's rendering phase):
//   windowed: every frame, then shown (a screen read after that draws it again);
//   headless: only when requestDraw() was called since the last drawn frame,
//             because a busy software frame costs about 14 ms. readScreen() and
//             saveScreenshot() draw the current frame on demand if it has not
//             been drawn yet, so a screen read after an end-of-frame wait sees
//             that frame, headless too.
// What a frame is: enabled cameras by depth (see Camera.hpp), each clearing
// (per clearFlags) and drawing the enabled world-space Drawables on active
// objects in its culling mask, sorted by sorting layer index, order in layer,
// then creation; fog, when on, over each camera's drawing; then the
// screen-space Drawables sorted the same way. With no camera the frame is black.
//
// Scene settings ("sortingLayers", "render") are read when a scene's objects
// are built, before their creation hooks (which may change them), and by
// applySceneSettings(). Leave-view checks run after late updates (see
// LeaveViewTracker.hpp).

#include "platform/render/Drawable.hpp"
#include "platform/render/Image.hpp"
#include "platform/render/LeaveViewTracker.hpp"
#include "platform/render/RenderSettings.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/render/SpriteAsset.hpp"
#include "platform/scene/Subsystem.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace platform {

class TextCache;
class TextRenderer;
class World;

class RenderSystem : public Subsystem {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Opens the renderer (throws std::runtime_error as Renderer::open does) and
    // makes the text cache; reads the scene settings.
    void open(const Renderer::Options& options);
    // Frees every texture; sprites in the world's resources forget theirs.
    void close();
    bool isOpen() const { return renderer_.isOpen(); }

    Renderer& renderer() { return renderer_; }
    // Valid while open.
    TextCache& text();
    RenderSettings& settings() { return settings_; }
    const RenderSettings& settings() const { return settings_; }
    const SortingLayers& sortingLayers() const { return sortingLayers_; }
    void applySceneSettings();

    // Headless: draw the next rendering phase's frame.
    void requestDraw() { drawRequested_ = true; }
    // Frames drawn since open (tests and the headless runner check it).
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    // The current frame, drawn now if this frame has not been drawn yet.
    Image readScreen();
    // readScreen() written as PNG; false with a log line when it cannot be written.
    bool saveScreenshot(const std::filesystem::path& path);

    // The sprite's texture, uploaded on first use.
    TextureId texture(const SpriteAsset& sprite);

    void afterLateUpdate() override;
    void render() override;
    void sceneSettingsReady() override { applySceneSettings(); }
    // Trims the text cache (see TextCache::trimCache).
    void reclaimMemory() override;

private:
    void drawFrame();
    TextureId shapeTexture(ShapeTexture shape);

    World& world_;
    Renderer renderer_;
    std::unique_ptr<TextRenderer> textRenderer_;
    std::unique_ptr<TextCache> textCache_;
    RenderSettings settings_;
    SortingLayers sortingLayers_;
    LeaveViewTracker leaveView_;
    TextureId circle_, softCircle_;
    bool drawRequested_ = false;
    std::optional<std::uint64_t> drawnFrame_;
    std::uint64_t framesDrawn_ = 0;
};

} // namespace platform
