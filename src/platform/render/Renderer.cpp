#include "platform/render/Renderer.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/SurfaceConvert.hpp"

#include <SDL.h>

#include <cassert>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace platform {

namespace {
[[noreturn]] void sdlFail(const std::string& what)
{
    throw std::runtime_error("render: " + what + ": " + SDL_GetError());
}

// Both edges on whole pixels, so that tiles laid side by side share their
// edges instead of leaving a seam where rounding differs.
SDL_FRect snapped(SDL_FRect r)
{
    float left = std::round(r.x), top = std::round(r.y);
    return {left, top, std::round(r.x + r.w) - left, std::round(r.y + r.h) - top};
}

SDL_FRect scaled(SDL_FRect r, float s) { return {r.x * s, r.y * s, r.w * s, r.h * s}; }
} // namespace

Renderer::~Renderer() { close(); }

void Renderer::open(const Options& options)
{
    assert(!isOpen());
    options_ = options;
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) sdlFail("cannot start video");
    try {
        if (options.headless || options.softwareFrame) {
            frame_ = SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_RGBA32);
            if (!frame_) sdlFail("cannot make the frame");
            painter_ = SDL_CreateSoftwareRenderer(frame_);
            if (!painter_) sdlFail("cannot make the software renderer");
        }
        if (!options.headless) openWindow();
        Image white(1, 1);
        white.setPixel(0, 0, {255, 255, 255, 255});
        white_ = createTexture(white);
    } catch (...) {
        close();
        throw;
    }
}

void Renderer::setWindowIcon(const Image& icon)
{
    if (!window_ || icon.empty()) return;
    SurfacePtr surface = surfaceView(icon);
    if (surface) SDL_SetWindowIcon(window_, surface.get());
}

void Renderer::openWindow()
{
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height, flags);
    if (!window_) sdlFail("cannot open the window");
    const Uint32 vsync = options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    presenter_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    if (!presenter_) {
        logLine(std::string("render: no accelerated renderer, drawing in software: ") + SDL_GetError());
        presenter_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | vsync);
    }
    if (!presenter_) sdlFail("cannot make the window's renderer");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(presenter_, &info);
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // The offscreen driver's surfaces are never really swapped, so nothing
    // waits for a frame's drawing and frames would pile up in the driver.
    const char* video = SDL_GetCurrentVideoDriver();
    finishEachFrame_ = video && std::string_view(video) == "offscreen";
    if (!options_.softwareFrame) {
        painter_ = presenter_;
        return;
    }
    shown_ = SDL_CreateTexture(presenter_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, kLogicalWidth,
                               kLogicalHeight);
    if (!shown_) sdlFail("cannot make the window's frame texture");
    SDL_SetTextureScaleMode(shown_, SDL_ScaleModeLinear);
}

void Renderer::close()
{
    if (!painter_ && !window_ && !frame_) return;
    for (SDL_Texture* t : textures_) {
        if (t) SDL_DestroyTexture(t);
    }
    textures_.clear();
    freeSlots_.clear();
    white_ = {};
    if (target_) SDL_DestroyTexture(target_);
    if (painter_ && painter_ != presenter_) SDL_DestroyRenderer(painter_);
    if (frame_) SDL_FreeSurface(frame_);
    if (shown_) SDL_DestroyTexture(shown_);
    if (presenter_) SDL_DestroyRenderer(presenter_);
    if (window_) SDL_DestroyWindow(window_);
    target_ = nullptr;
    painter_ = nullptr;
    frame_ = nullptr;
    shown_ = nullptr;
    presenter_ = nullptr;
    window_ = nullptr;
    drawingToTarget_ = false;
    pixelScale_ = 1;
    vsync_ = false;
    finishEachFrame_ = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Renderer::driverName() const
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(presenter_ ? presenter_ : painter_, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

int Renderer::displayRefreshRate() const
{
    SDL_DisplayMode mode{};
    if (!window_) return 0;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void Renderer::toggleFullscreen()
{
    bool want = !options_.fullscreen;
    if (window_ && SDL_SetWindowFullscreen(window_, want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logWarning(std::string("render: cannot switch fullscreen: ") + SDL_GetError());
        return;
    }
    options_.fullscreen = want;
}

Vec2 Renderer::windowToLogical(Vec2 windowPixels) const
{
    if (!window_) return windowPixels;
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(presenter_, &dw, &dh);
    if (ww <= 0 || wh <= 0 || dw <= 0 || dh <= 0) return windowPixels;
    Vec2 drawable{windowPixels.x * dw / ww, windowPixels.y * dh / wh};
    ScaleMode mode = options_.softwareFrame ? ScaleMode::Fit : options_.scaleMode;
    return Letterbox::forMode(mode, dw, dh).toLogical(drawable);
}

TextureId Renderer::createTexture(const Image& image)
{
    assert(isOpen() && !image.empty());
    SurfacePtr view = surfaceView(image);
    if (!view) sdlFail("cannot wrap an image");
    SDL_Texture* t = SDL_CreateTextureFromSurface(painter_, view.get());
    if (!t) sdlFail("cannot make a texture");
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    if (!freeSlots_.empty()) {
        std::uint32_t slot = freeSlots_.back();
        freeSlots_.pop_back();
        textures_[slot] = t;
        return {slot + 1};
    }
    textures_.push_back(t);
    return {static_cast<std::uint32_t>(textures_.size())};
}

void Renderer::destroyTexture(TextureId id)
{
    SDL_DestroyTexture(texture(id));
    textures_[id.value - 1] = nullptr;
    freeSlots_.push_back(id.value - 1);
}

SDL_Texture* Renderer::texture(TextureId id) const
{
    assert(id.valid() && id.value <= textures_.size() && textures_[id.value - 1]);
    return textures_[id.value - 1];
}

Vec2 Renderer::textureSize(TextureId id) const
{
    int w = 0, h = 0;
    SDL_QueryTexture(texture(id), nullptr, nullptr, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Renderer::beginFrame()
{
    presented_ = false;
    if (!direct()) return;
    SDL_SetRenderTarget(presenter_, nullptr);
    SDL_RenderSetViewport(presenter_, nullptr);
    SDL_RenderSetClipRect(presenter_, nullptr);
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(presenter_, &dw, &dh);
    layout_ = Letterbox::forMode(options_.scaleMode, std::max(dw, 1), std::max(dh, 1));
    pixelScale_ = layout_.drawScale();
    SDL_SetRenderDrawColor(presenter_, 0, 0, 0, 255);
    SDL_RenderClear(presenter_);
    drawingToTarget_ = layout_.smoothed();
    if (drawingToTarget_) {
        useTarget(pixelScale_ * kLogicalWidth, pixelScale_ * kLogicalHeight);
        return;
    }
    PixelRect v = layout_.viewport();
    SDL_Rect viewport{v.x, v.y, v.w, v.h};
    SDL_RenderSetViewport(presenter_, &viewport);
}

void Renderer::useTarget(int w, int h)
{
    int tw = 0, th = 0;
    if (target_) SDL_QueryTexture(target_, nullptr, nullptr, &tw, &th);
    if (tw != w || th != h) {
        if (target_) SDL_DestroyTexture(target_);
        target_ = SDL_CreateTexture(presenter_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!target_) sdlFail("cannot make the drawing target");
        // The one smooth step down from the whole multiple to the window.
        SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
    }
    if (SDL_SetRenderTarget(presenter_, target_) != 0) sdlFail("cannot draw into the target");
}

void Renderer::clear(Color color)
{
    Rgba8 c = Rgba8::from(color);
    SDL_SetRenderDrawBlendMode(painter_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(painter_, c.r, c.g, c.b, c.a);
    if (!direct()) {
        SDL_RenderClear(painter_);
        return;
    }
    // The view only, not the bars; a clear ignores the clip, as SDL's own does.
    SDL_Rect clip{};
    bool clipped = SDL_RenderIsClipEnabled(painter_);
    SDL_RenderGetClipRect(painter_, &clip);
    SDL_RenderSetClipRect(painter_, nullptr);
    SDL_RenderFillRect(painter_, nullptr);
    if (clipped) SDL_RenderSetClipRect(painter_, &clip);
}

void Renderer::drawQuad(const QuadDesc& quad)
{
    SDL_Texture* t = texture(quad.texture.valid() ? quad.texture : white_);
    Rgba8 tint = Rgba8::from(quad.tint);
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    float w = std::fabs(quad.size.x), h = std::fabs(quad.size.y);
    SDL_FRect dst{quad.center.x - w / 2, quad.center.y - h / 2, w, h};
    if (std::fmod(quad.rotationDeg, 360.0f) == 0) dst = snapped(dst);
    dst = scaled(dst, static_cast<float>(pixelScale_));
    int flip = SDL_FLIP_NONE;
    if ((quad.size.x < 0) != quad.flipX) flip |= SDL_FLIP_HORIZONTAL;
    if ((quad.size.y < 0) != quad.flipY) flip |= SDL_FLIP_VERTICAL;
    SDL_Rect src{};
    if (quad.source) src = {quad.source->x, quad.source->y, quad.source->w, quad.source->h};
    SDL_RenderCopyExF(painter_, t, quad.source ? &src : nullptr, &dst, quad.rotationDeg, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void Renderer::fillRect(Vec2 topLeft, Vec2 size, Color color)
{
    Rgba8 c = Rgba8::from(color);
    SDL_SetRenderDrawBlendMode(painter_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(painter_, c.r, c.g, c.b, c.a);
    SDL_FRect r{topLeft.x, topLeft.y, size.x, size.y};
    // Scaled up, a fill's edges stay on the view's pixels as they do at 1x.
    if (pixelScale_ > 1) r = scaled(snapped(r), static_cast<float>(pixelScale_));
    SDL_RenderFillRectF(painter_, &r);
}

void Renderer::setClipRect(std::optional<PixelRect> clip)
{
    if (!clip) {
        SDL_RenderSetClipRect(painter_, nullptr);
        return;
    }
    SDL_Rect r{clip->x * pixelScale_, clip->y * pixelScale_, clip->w * pixelScale_, clip->h * pixelScale_};
    SDL_RenderSetClipRect(painter_, &r);
}

void Renderer::compose()
{
    if (!drawingToTarget_) return;
    SDL_SetRenderTarget(presenter_, nullptr);
    SDL_RenderSetViewport(presenter_, nullptr);
    SDL_SetRenderDrawColor(presenter_, 0, 0, 0, 255);
    SDL_RenderClear(presenter_);
    PixelRect v = layout_.viewport();
    SDL_Rect dst{v.x, v.y, v.w, v.h};
    SDL_RenderCopy(presenter_, target_, nullptr, &dst);
}

void Renderer::present()
{
    if (!presenter_) return;
    if (options_.softwareFrame) {
        SDL_UpdateTexture(shown_, nullptr, frame_->pixels, frame_->pitch);
        int dw = 0, dh = 0;
        SDL_GetRendererOutputSize(presenter_, &dw, &dh);
        SDL_SetRenderDrawColor(presenter_, 0, 0, 0, 255);
        SDL_RenderClear(presenter_);
        if (dw > 0 && dh > 0) {
            PixelRect v = Letterbox::fit(dw, dh).viewport();
            SDL_Rect dst{v.x, v.y, v.w, v.h};
            SDL_RenderCopy(presenter_, shown_, nullptr, &dst);
        }
    } else {
        compose();
    }
    SDL_RenderPresent(presenter_);
    presented_ = true;
    if (finishEachFrame_) finishDrawing();
}

void Renderer::finishDrawing()
{
    // Reading a pixel back waits for every drawing command before it. SDL
    // reads only inside the viewport, and takes the rectangle in output pixels.
    SDL_Renderer* r = presenter_ ? presenter_ : painter_;
    SDL_Rect viewport{};
    SDL_RenderGetViewport(r, &viewport);
    std::uint32_t pixel = 0;
    SDL_Rect one{viewport.x, viewport.y, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

Image Renderer::readOutput(SDL_Renderer* from, int w, int h)
{
    Image image(w, h);
    SDL_Rect all{0, 0, w, h};
    if (SDL_RenderReadPixels(from, &all, SDL_PIXELFORMAT_RGBA32, image.data(), w * 4) != 0) {
        sdlFail("cannot read the frame");
    }
    return image;
}

Image Renderer::readPixels()
{
    if (!direct()) return readOutput(painter_, kLogicalWidth, kLogicalHeight);
    compose();
    SDL_RenderSetViewport(presenter_, nullptr);
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(presenter_, &dw, &dh);
    Image image = readOutput(presenter_, dw, dh);
    if (drawingToTarget_) {
        useTarget(pixelScale_ * kLogicalWidth, pixelScale_ * kLogicalHeight);
    } else {
        PixelRect v = layout_.viewport();
        SDL_Rect viewport{v.x, v.y, v.w, v.h};
        SDL_RenderSetViewport(presenter_, &viewport);
    }
    return image;
}

} // namespace platform
