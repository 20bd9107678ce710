#pragma once
// The drawing backend. Callers draw in logical pixels of the 1280x720 view.
//
// Headless: drawn in software into a 1280x720 frame, nothing shown, so that
// screenshots have the same pixels on every machine.
// Windowed: drawn straight into the window's renderer (SDL's accelerated one;
// its software one only where none exists) at the window's real (HiDPI) pixel
// size: the view is letterboxed and scaled per the ScaleMode (Letterbox.hpp),
// each quad's edges on whole view pixels, texts rasterised at the drawn scale.
// A fit that is not a whole multiple draws into a target drawScale() times the
// view and smooths that down to the viewport when the frame is shown.
// Options::softwareFrame keeps the earlier windowed way instead (the software
// frame uploaded and stretched each frame), for the rendering benchmark.
//
// Textures are places on shared atlas pages, made once and reused, so that
// consecutive quads on one page go to the GPU as one SDL_RenderGeometry batch.
// Headless (and the software frame) draws each quad on its own, as SDL's
// software copy does, so that screenshots keep their pixels.
//
// Main thread only. Textures belong to the Renderer and die with close().
// A frame: beginFrame(), clear(), drawQuad()/fillRect() in order (later over
// earlier), then present(); readPixels() may be called before present() to read
// what is drawn so far.

#include "platform/math/Vec.hpp"
#include "platform/render/AtlasPacker.hpp"
#include "platform/render/Image.hpp"
#include "platform/render/Letterbox.hpp"
#include "platform/render/PixelRect.hpp"
#include "platform/render/QuadDesc.hpp"
#include "platform/render/ScaleMode.hpp"
#include "platform/render/TextureId.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_FRect;

namespace platform {

class Renderer {
public:
    struct Options {
        // No window: SDL's offscreen video driver, nothing shown, present() does nothing.
        bool headless = false;
        // Desktop fullscreen (no mode change).
        bool fullscreen = false;
        // Present waits for the display's refresh.
        bool vsync = true;
        std::string title = "Veskelin";
        // The window's size in points (ignored headless).
        int width = kLogicalWidth;
        int height = kLogicalHeight;
        ScaleMode scaleMode = ScaleMode::Fit;
        // Windowed: draw in software at 1280x720 and stretch that to the window.
        bool softwareFrame = false;
    };

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Starts SDL video and makes the frame (and the window unless headless).
    // Headless sets SDL_VIDEODRIVER=offscreen first. Throws std::runtime_error with
    // SDL's reason when the display or the renderer cannot be made.
    void open(const Options& options);
    void close();
    bool isOpen() const { return painter_ != nullptr; }
    bool headless() const { return options_.headless; }
    // The name of SDL's render driver in use ("opengl", "software", ...).
    std::string driverName() const;
    // Whether presents wait for the display's refresh (asked for and granted).
    bool vsync() const { return vsync_; }
    // The refresh rate of the window's display in Hz; 0 when unknown or headless.
    int displayRefreshRate() const;

    // The picture the desktop shows for the window (title bar, task switcher);
    // headless: nothing.
    void setWindowIcon(const Image& icon);

    // Switches between a window and desktop fullscreen; headless only records it.
    void toggleFullscreen();
    bool fullscreen() const { return options_.fullscreen; }
    // Takes effect at the next beginFrame().
    void setScaleMode(ScaleMode mode) { options_.scaleMode = mode; }
    ScaleMode scaleMode() const { return options_.scaleMode; }

    // A pointer position in window coordinates (SDL mouse/touch events, which are
    // in points on HiDPI displays) to logical pixels, through the HiDPI factor and
    // the letterbox. Headless: the identity.
    Vec2 windowToLogical(Vec2 windowPixels) const;

    // Nearest-neighbour sampled, alpha-blended. Throws std::runtime_error when SDL fails.
    TextureId createTexture(const Image& image);
    void destroyTexture(TextureId id);
    // Width and height in texels; id must be live (asserted).
    Vec2 textureSize(TextureId id) const;

    // Lays the frame out for the output's current size and clears the bars.
    void beginFrame();
    // Output pixels per logical pixel that this frame is drawn at (1 headless);
    // texts rasterised at this scale show at the screen's resolution.
    int pixelScale() const { return pixelScale_; }

    void clear(Color color);
    void drawQuad(const QuadDesc& quad);
    // Axis-aligned, alpha-blended, logical pixels.
    void fillRect(Vec2 topLeft, Vec2 size, Color color);
    // Limits drawing to a logical rectangle; none: the whole frame.
    void setClipRect(std::optional<PixelRect> clip);

    // Shows the frame in the window; headless: nothing.
    void present();
    // False once the frame is presented: what was drawn can no longer be read.
    bool frameReadable() const { return !presented_; }
    // Waits until the frame's drawing is done, so that a benchmark times all of it.
    // Calls that quads went out in since beginFrame().
    int quadSubmissions() const { return quadSubmissions_; }
    void finishDrawing();

    // The frame as drawn so far: headless (and the software frame) the logical
    // view, 1280x720; windowed the window's pixels at its drawable size.
    // Throws std::runtime_error when SDL cannot read it.
    Image readPixels();

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        AtlasPacker packer{0, 0};
        int width = 0, height = 0;
    };
    // An image's place: its page and texels there; `place` may be larger (reused).
    struct Slot {
        int page = -1;
        PixelRect rect;
        PixelRect place;
    };
    const Slot& slot(TextureId id) const;
    Slot placeOnPage(int w, int h);
    int newPage(int w, int h);
    void queueQuad(const Slot& s, const QuadDesc& quad, SDL_FRect dst, PixelRect src);
    void flush();
    void openWindow();
    void useTarget(int w, int h);
    void compose();
    Image readOutput(SDL_Renderer* from, int w, int h);
    bool direct() const { return window_ && !options_.softwareFrame; }

    Options options_;
    SDL_Window* window_ = nullptr;
    // The window's renderer; also the painter when drawing direct.
    SDL_Renderer* presenter_ = nullptr;
    // The software frame (headless, softwareFrame) and the texture it is shown through.
    SDL_Surface* frame_ = nullptr;
    SDL_Texture* shown_ = nullptr;
    SDL_Renderer* painter_ = nullptr;
    // A smoothed fit draws here, drawScale() times the view.
    SDL_Texture* target_ = nullptr;
    bool drawingToTarget_ = false;
    Letterbox layout_;
    int pixelScale_ = 1;
    bool vsync_ = false;
    bool finishEachFrame_ = false;
    bool presented_ = false;
    std::vector<Page> pages_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    // Quads waiting to go out together: all on batchPage_.
    struct Batch;
    std::unique_ptr<Batch> batch_;
    int quadSubmissions_ = 0;
    bool turnsInBatches_ = true;
    TextureId white_;
};

} // namespace platform
