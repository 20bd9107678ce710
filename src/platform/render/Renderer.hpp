#pragma once
// The drawing backend. Every frame is drawn in software into a 1280x720 logical
// frame, whether headless or windowed, so screenshots have the same pixels in
// both and do not depend on the window's size. A window, when there is one,
// shows that frame letterboxed (16:9, centred, black bars) at its drawable
// (HiDPI) size.
//
// Main thread only. Textures belong to the Renderer and die with close().
// A frame: clear(), drawQuad()/fillRect() in order (later over earlier), then
// present(); readPixels() may be called at any point to read what is drawn so far.

#include "platform/math/Vec.hpp"
#include "platform/render/Image.hpp"
#include "platform/render/Letterbox.hpp"
#include "platform/render/PixelRect.hpp"
#include "platform/render/QuadDesc.hpp"
#include "platform/render/TextureId.hpp"

#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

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
    };

    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Starts SDL video and makes the frame (and the window unless headless).
    // Headless sets SDL_VIDEODRIVER=offscreen first. Throws std::runtime_error with
    // SDL's reason when the display or the renderer cannot be made.
    void open(const Options& options);
    void close();
    bool isOpen() const { return frame_ != nullptr; }
    bool headless() const { return options_.headless; }

    // The picture the desktop shows for the window (title bar, task switcher);
    // headless: nothing.
    void setWindowIcon(const Image& icon);

    // Switches between a window and desktop fullscreen; headless only records it.
    void toggleFullscreen();
    bool fullscreen() const { return options_.fullscreen; }

    // A pointer position in window coordinates (SDL mouse/touch events, which are
    // in points on HiDPI displays) to logical pixels, through the HiDPI factor and
    // the letterbox. Headless: the identity.
    Vec2 windowToLogical(Vec2 windowPixels) const;

    // Nearest-neighbour sampled, alpha-blended. Throws std::runtime_error when SDL fails.
    TextureId createTexture(const Image& image);
    void destroyTexture(TextureId id);
    // Width and height in texels; id must be live (asserted).
    Vec2 textureSize(TextureId id) const;

    void clear(Color color);
    void drawQuad(const QuadDesc& quad);
    // Axis-aligned, alpha-blended, logical pixels.
    void fillRect(Vec2 topLeft, Vec2 size, Color color);
    // Limits drawing to a logical rectangle; none: the whole frame.
    void setClipRect(std::optional<PixelRect> clip);

    // Shows the frame in the window; headless: nothing.
    void present();

    // The logical frame as drawn so far (kLogicalWidth x kLogicalHeight).
    // Throws std::runtime_error when SDL cannot read it.
    Image readPixels() const;

private:
    SDL_Texture* texture(TextureId id) const;

    Options options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* presenter_ = nullptr;
    SDL_Texture* shown_ = nullptr;
    SDL_Surface* frame_ = nullptr;
    SDL_Renderer* painter_ = nullptr;
    std::vector<SDL_Texture*> textures_;
    std::vector<std::uint32_t> freeSlots_;
    TextureId white_;
};

} // namespace platform
