/*
 * Draws the world through the Renderer, either in the rendering phase or on demand for a screen
 * read. Both ways go through drawFrame(), which collects and sorts the drawables, runs the cameras
 * over the world-space ones, then draws the screen-space ones on top. The number of the frame last
 * drawn is kept so that a read can reuse it. Sprite and shape textures are uploaded on first use,
 * and their ids hold only until close().
 */
#include "platform/render/RenderSystem.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Drawable.hpp"
#include "platform/render/ImageFile.hpp"
#include "platform/render/ShapeImages.hpp"
#include "platform/render/TextCache.hpp"
#include "platform/render/TextRenderer.hpp"
#include "platform/scene/World.hpp"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {
// One drawable with its sort keys, fetched once so that sorting makes no calls on the component.
// The pointers are used only within one drawFrame().
struct Entry {
    Drawable* drawable;
    const SceneObject* object;
    int layer;
    int order;
};

// Stable, so equal keys keep the world's creation order.
void sortForDrawing(std::vector<Entry>& entries)
{
    // The layer decides first and the order only within a layer: layer 1 with order 0 comes after
    // layer 0 with order 99, and so is drawn over it.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
}
} // namespace

RenderSystem::RenderSystem(World& world) : world_(world) { applySceneSettings(); }

RenderSystem::~RenderSystem()
{
    world_.removeSubsystem(*this);
    close();
}

void RenderSystem::open(const Renderer::Options& options)
{
    renderer_.open(options);
    textRenderer_ = std::make_unique<TextRenderer>();
    textCache_ = std::make_unique<TextCache>(renderer_, *textRenderer_);
    framesDrawn_ = 0;
    drawnFrame_.reset();
    applySceneSettings();
}

void RenderSystem::close()
{
    // The cache was built on the renderer and the text renderer, so it goes before both. Sprite
    // and shape ids are cleared too, since after a new open() an old id would name some other
    // texture or none.
    textCache_.reset();
    textRenderer_.reset();
    for (const auto& [name, sprite] : world_.resources().all<SpriteAsset>()) sprite->texture.reset();
    circle_ = softCircle_ = {};
    renderer_.close();
}

TextCache& RenderSystem::text()
{
    assert(textCache_);
    return *textCache_;
}

void RenderSystem::applySceneSettings()
{
    const nlohmann::json& scene = world_.sceneSettings();
    // Static, because the lambda returns a reference to it for a missing section; it stays null,
    // which RenderSettings reads as defaults.
    static const nlohmann::json none;
    auto section = [&](const char* key) -> const nlohmann::json& {
        auto found = scene.find(key);
        return found == scene.end() ? none : *found;
    };
    sortingLayers_ = SortingLayers::fromJson(section("sortingLayers"));
    settings_ = RenderSettings::fromJson(section("render"));
}

TextureId RenderSystem::texture(const SpriteAsset& sprite)
{
    if (!sprite.texture) sprite.texture = renderer_.createTexture(sprite.sprite.image);
    return *sprite.texture;
}

TextureId RenderSystem::shapeTexture(ShapeTexture shape)
{
    TextureId& id = shape == ShapeTexture::Circle ? circle_ : softCircle_;
    if (!id.valid()) id = renderer_.createTexture(shapeImage(shape));
    return id;
}

void RenderSystem::reclaimMemory()
{
    if (textCache_) textCache_->trimCache();
}

void RenderSystem::afterLateUpdate() { leaveView_.check(world_); }

void RenderSystem::render()
{
    if (!isOpen()) return;
    // drawFrame() clears the request, so one requestDraw() yields at most one frame here, and a
    // screen read that draws first uses it up.
    if (renderer_.headless() && !drawRequested_) return;
    drawFrame();
    renderer_.present();
}

Image RenderSystem::readScreen()
{
    if (!isOpen()) throw std::runtime_error("render: the screen is read before the renderer is open");
    // A shown window frame cannot be read back: draw it again.
    if (drawnFrame_ != world_.time().frameCount() || !renderer_.frameReadable()) drawFrame();
    return renderer_.readPixels();
}

bool RenderSystem::saveScreenshot(const std::filesystem::path& path)
{
    try {
        savePng(readScreen(), path);
        return true;
    } catch (const std::exception& e) {
        logWarning(std::string("render: screenshot not saved: ") + e.what());
        return false;
    }
}

namespace {
// The one walk that collects what a frame draws: the enabled Drawables on active
// objects, world-space and screen-space apart, each in drawing order.
void collectDrawables(World& world, std::vector<Entry>& worldDrawn, std::vector<Entry>& screenDrawn)
{
    world.components<Drawable>().forEach([&](Drawable& d, Behaviour& b) {
        // A component already marked for destruction may still be in the world's list; it is not
        // drawn.
        if (b.destroying()) return;
        Entry e{&d, &b.object(), d.sortingLayerIndex(), d.sortingOrder()};
        (d.screenSpace() ? screenDrawn : worldDrawn).push_back(e);
    });
    sortForDrawing(worldDrawn);
    sortForDrawing(screenDrawn);
}
} // namespace

void RenderSystem::drawFrame()
{
    std::vector<Entry> worldDrawn, screenDrawn;
    collectDrawables(world_, worldDrawn, screenDrawn);

    std::vector<Camera*> cameras;
    for (Camera* c : world_.components<Camera>()) {
        if (!c->destroying()) cameras.push_back(c);
    }
    // Lower depth draws first, so a camera of depth 1 paints over one of depth 0; equal depths
    // keep the world's order.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

    auto spriteTexture = [this](const SpriteAsset& s) { return texture(s); };
    auto shape = [this](ShapeTexture s) { return shapeTexture(s); };
    renderer_.beginFrame();
    // A clip left by the previous frame would otherwise cut this one.
    renderer_.setClipRect(std::nullopt);
    if (cameras.empty()) renderer_.clear({0, 0, 0, 1});
    for (Camera* camera : cameras) {
        if (camera->clearFlags == CameraClear::SolidColor) renderer_.clear(camera->backgroundColor);
        DrawContext context{renderer_, *textCache_, [camera](Vec3 p) { return camera->worldToScreen(p); },
                            camera->pixelsPerUnit(), spriteTexture, shape, camera->rollDeg()};
        for (const Entry& e : worldDrawn) {
            // This is the object's layer, tested by the camera; the sorting layer only set the
            // order of the entries.
            if (camera->drawsLayer(e.object->layer())) e.drawable->draw(context);
        }
        if (settings_.fog) {
            // The veil covers the full view, so it also lies over what earlier cameras left there.
            // Screen-space drawables come later and stay clear of it.
            renderer_.fillRect({0, 0}, {float(kLogicalWidth), float(kLogicalHeight)}, settings_.fogColor);
        }
    }
    // Screen-space positions are already logical pixels: they pass through unchanged, at scale 1
    // and without roll.
    DrawContext screen{renderer_, *textCache_, [](Vec3 p) { return p.xy(); }, 1, spriteTexture, shape, 0};
    for (const Entry& e : screenDrawn) e.drawable->draw(screen);

    drawRequested_ = false;
    drawnFrame_ = world_.time().frameCount();
    ++framesDrawn_;
}

} // namespace platform
