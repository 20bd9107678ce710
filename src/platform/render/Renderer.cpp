#include "platform/render/Renderer.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/SurfaceConvert.hpp"

#include <SDL.h>

#include <cassert>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {
[[noreturn]] void sdlFail(const std::string& what)
{
    throw std::runtime_error("render: " + what + ": " + SDL_GetError());
}
} // namespace

Renderer::~Renderer() { close(); }

void Renderer::open(const Options& options)
{
    assert(!isOpen());
    options_ = options;
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) sdlFail("cannot start video");
    try {
        frame_ = SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_RGBA32);
        if (!frame_) sdlFail("cannot make the frame");
        painter_ = SDL_CreateSoftwareRenderer(frame_);
        if (!painter_) sdlFail("cannot make the software renderer");
        if (!options.headless) {
            Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
            if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
            window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       kLogicalWidth, kLogicalHeight, flags);
            if (!window_) sdlFail("cannot open the window");
            presenter_ = SDL_CreateRenderer(window_, -1, options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
            if (!presenter_) sdlFail("cannot make the window's renderer");
            shown_ = SDL_CreateTexture(presenter_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                       kLogicalWidth, kLogicalHeight);
            if (!shown_) sdlFail("cannot make the window's frame texture");
            // Scaling 1280x720 by a non-integral factor with nearest texels makes
            // uneven pixel-art pixels; linear keeps them even at the cost of softness.
            SDL_SetTextureScaleMode(shown_, SDL_ScaleModeLinear);
        }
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

void Renderer::close()
{
    if (!frame_ && !window_) return;
    for (SDL_Texture* t : textures_) {
        if (t) SDL_DestroyTexture(t);
    }
    textures_.clear();
    freeSlots_.clear();
    white_ = {};
    if (painter_) SDL_DestroyRenderer(painter_);
    if (frame_) SDL_FreeSurface(frame_);
    if (shown_) SDL_DestroyTexture(shown_);
    if (presenter_) SDL_DestroyRenderer(presenter_);
    if (window_) SDL_DestroyWindow(window_);
    painter_ = nullptr;
    frame_ = nullptr;
    shown_ = nullptr;
    presenter_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
    return Letterbox::fit(dw, dh).toLogical(drawable);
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

void Renderer::clear(Color color)
{
    Rgba8 c = Rgba8::from(color);
    SDL_SetRenderDrawBlendMode(painter_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(painter_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(painter_);
}

void Renderer::drawQuad(const QuadDesc& quad)
{
    SDL_Texture* t = texture(quad.texture.valid() ? quad.texture : white_);
    Rgba8 tint = Rgba8::from(quad.tint);
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    float w = std::fabs(quad.size.x), h = std::fabs(quad.size.y);
    SDL_FRect dst{quad.center.x - w / 2, quad.center.y - h / 2, w, h};
    if (std::fmod(quad.rotationDeg, 360.0f) == 0) {
        // Snap both edges to whole pixels, so that tiles laid side by side share
        // their edges instead of leaving a seam where rounding differs.
        float left = std::round(dst.x), top = std::round(dst.y);
        dst = {left, top, std::round(dst.x + w) - left, std::round(dst.y + h) - top};
    }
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
    SDL_RenderFillRectF(painter_, &r);
}

void Renderer::setClipRect(std::optional<PixelRect> clip)
{
    if (!clip) {
        SDL_RenderSetClipRect(painter_, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(painter_, &r);
}

void Renderer::present()
{
    if (!presenter_) return;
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
    SDL_RenderPresent(presenter_);
}

Image Renderer::readPixels() const
{
    Image image(kLogicalWidth, kLogicalHeight);
    if (SDL_RenderReadPixels(painter_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), kLogicalWidth * 4) != 0) {
        sdlFail("cannot read the frame");
    }
    return image;
}

} // namespace platform
