/*
 * Draws quads and filled rectangles through SDL, into a window or a software frame in memory.
 * Images are packed onto shared atlas pages, and a TextureId leads through a slot to its page and
 * rectangle. Quads on the same page may be gathered into a batch, so anything that changes drawing
 * state or draws another way must call flush() first to keep the order. A frame runs from
 * beginFrame() through the drawing calls to present(), or to readPixels() when the picture is
 * wanted back. When the window calls for smoothing, drawing goes to a target texture at a whole
 * multiple, which compose() then scales into the window.
 */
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
// SDL keeps only its latest error text, so call this straight after the failing call, before
// another SDL call can replace it.
[[noreturn]] void sdlFail(const std::string& what)
{
    throw std::runtime_error("render: " + what + ": " + SDL_GetError());
}

// Both edges on whole pixels, so that tiles laid side by side share their
// edges instead of leaving a seam where rounding differs.
SDL_FRect snapped(SDL_FRect r)
{
    // The width comes from the two rounded edges, not from rounding the width. A tile at 10.4 of
    // width 10.4 ends at 20.8 and becomes 10 to 21; its neighbour, starting at 20.8, also begins
    // at 21.
    float left = std::round(r.x), top = std::round(r.y);
    return {left, top, std::round(r.x + r.w) - left, std::round(r.y + r.h) - top};
}

SDL_FRect scaled(SDL_FRect r, float s) { return {r.x * s, r.y * s, r.w * s, r.h * s}; }

// Small images share pages this size (the title needs a few); a larger one
// gets a page of its own. Pages four times larger held 6 MB more on the title.
constexpr int kPageSize = 512;
// Both sides must be within this limit to share a page; a 200 by 300 image gets its own.
constexpr int kLargestShared = 256;
} // namespace

// Quads waiting for one SDL call, all from the same page: four vertices and six indices each.
struct Renderer::Batch {
    SDL_Texture* page = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

Renderer::Renderer() = default;
Renderer::~Renderer() { close(); }

// Sets up one of three arrangements. Headless paints in software into frame_ and has no
// presenter_. A window with softwareFrame paints the same way and shows the result through
// presenter_. Any other window has one renderer serving as both painter_ and presenter_.
void Renderer::open(const Options& options)
{
    assert(!isOpen());
    options_ = options;
    // SDL picks its video driver while the subsystem starts, so the hint has to be set first.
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
        // A single white pixel, multiplied by the tint, lets a quad without a texture use the same
        // drawing path as a textured one.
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
        // A machine without a usable accelerated renderer still gets a window; only the failure of
        // the software one as well is an error.
        logLine(std::string("render: no accelerated renderer, drawing in software: ") + SDL_GetError());
        presenter_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | vsync);
    }
    if (!presenter_) sdlFail("cannot make the window's renderer");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(presenter_, &info);
    // Vsync is only a request, so the renderer is asked what it really got.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // The offscreen driver's surfaces are never really swapped, so nothing
    // waits for a frame's drawing and frames would pile up in the driver.
    const char* video = SDL_GetCurrentVideoDriver();
    finishEachFrame_ = video && std::string_view(video) == "offscreen";
    // SDL's software triangles turn a quad with other edge pixels than its
    // software copy does; there a turned quad is copied on its own.
    turnsInBatches_ = driverName() != "software";
    if (!options_.softwareFrame) {
        // Two pointers now name one renderer; close() compares them so as to destroy it once.
        painter_ = presenter_;
        return;
    }
    // Belongs to the window's renderer and receives a copy of frame_ at each present().
    shown_ = SDL_CreateTexture(presenter_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, kLogicalWidth,
                               kLogicalHeight);
    if (!shown_) sdlFail("cannot make the window's frame texture");
    SDL_SetTextureScaleMode(shown_, SDL_ScaleModeLinear);
}

void Renderer::close()
{
    // A second close(), such as the destructor's after an explicit one, stops here, so
    // SDL_QuitSubSystem is not called twice for one start.
    if (!painter_ && !window_ && !frame_) return;
    for (Page& p : pages_) {
        if (p.texture) SDL_DestroyTexture(p.texture);
    }
    pages_.clear();
    slots_.clear();
    batch_.reset();
    freeSlots_.clear();
    white_ = {};
    if (target_) SDL_DestroyTexture(target_);
    // Order matters: textures go before the renderer that made them, the software painter before
    // the surface it draws into, and the window's renderer before the window.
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
    // Names the renderer that drives the window if there is one; headless, only the painter
    // exists.
    if (SDL_GetRendererInfo(presenter_ ? presenter_ : painter_, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

// Returns 0 when there is no window or SDL cannot tell the rate, so callers must not divide by it
// unchecked.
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
    // The option changes only if the switch worked, so it keeps matching the window. Without a
    // window just the option flips.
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
    // On a high-density display the window size and the output size differ: with a window 1280
    // wide and an output 2560 wide, x 100 becomes 200 before the letterbox is undone.
    Vec2 drawable{windowPixels.x * dw / ww, windowPixels.y * dh / wh};
    // present() shows a software frame with Letterbox::fit() whatever the scale mode is, so the
    // way back has to use the same layout.
    ScaleMode mode = options_.softwareFrame ? ScaleMode::Fit : options_.scaleMode;
    return Letterbox::forMode(mode, dw, dh).toLogical(drawable);
}

// Makes an empty page and returns its index in pages_. It may grow that vector, so a Page
// reference held across the call can dangle.
int Renderer::newPage(int w, int h)
{
    SDL_Texture* t = SDL_CreateTexture(painter_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) sdlFail("cannot make an atlas page");
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    // Transparent, so that the gaps between images stay clear.
    std::vector<std::uint32_t> clear(static_cast<std::size_t>(w) * h, 0);
    SDL_UpdateTexture(t, nullptr, clear.data(), w * 4);
    Page page{t, AtlasPacker(w, h), w, h};
    // Slots refer to pages by index, so an emptied page leaves a hole instead of being erased; the
    // hole is filled here before the list grows.
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (!pages_[i].texture) {
            pages_[i] = std::move(page);
            return static_cast<int>(i);
        }
    }
    pages_.push_back(std::move(page));
    return static_cast<int>(pages_.size()) - 1;
}

// Tries the existing shared pages in order and opens a new page only when none has room. The
// result holds both the image's own rectangle and the place the packer gave, which may be larger.
Renderer::Slot Renderer::placeOnPage(int w, int h)
{
    if (w <= kLargestShared && h <= kLargestShared) {
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            if (pages_[i].width != kPageSize || !pages_[i].texture) continue;
            if (auto place = pages_[i].packer.place(w, h)) return {static_cast<int>(i), {place->x, place->y, w, h}, *place};
        }
    }
    const bool shared = w <= kLargestShared && h <= kLargestShared;
    int page = shared ? newPage(kPageSize, kPageSize) : newPage(w, h);
    // The dereference relies on a fresh page having room: it is either 512 square for an image of
    // at most 256 a side, or exactly the image's size.
    PixelRect place = *pages_[page].packer.place(w, h);
    return {page, {place.x, place.y, w, h}, place};
}

// Copies the image onto a page and returns its slot index plus one, so the first texture has id 1
// and no texture has value 0. The Image is not needed afterwards.
TextureId Renderer::createTexture(const Image& image)
{
    assert(isOpen() && !image.empty());
    Slot s = placeOnPage(image.width(), image.height());
    SDL_Texture* page = pages_[s.page].texture;
    if (s.place.w != s.rect.w || s.place.h != s.rect.h) {
        // A reused larger place: clear what the earlier image left around this one.
        std::vector<std::uint32_t> clear(static_cast<std::size_t>(s.place.w) * s.place.h, 0);
        SDL_Rect all{s.place.x, s.place.y, s.place.w, s.place.h};
        SDL_UpdateTexture(page, &all, clear.data(), s.place.w * 4);
    }
    SDL_Rect at{s.rect.x, s.rect.y, s.rect.w, s.rect.h};
    if (SDL_UpdateTexture(page, &at, image.data(), image.width() * 4) != 0) sdlFail("cannot fill a texture");
    // Freed slot numbers are used again, so an id kept after destroyTexture() may later name a
    // different image.
    if (!freeSlots_.empty()) {
        std::uint32_t index = freeSlots_.back();
        freeSlots_.pop_back();
        slots_[index] = s;
        return {index + 1};
    }
    slots_.push_back(s);
    return {static_cast<std::uint32_t>(slots_.size())};
}

void Renderer::destroyTexture(TextureId id)
{
    // Queued quads may still draw from this page, and their texels must be there until SDL has
    // been given them.
    flush();
    Slot& s = slots_[id.value - 1];
    assert(s.page >= 0);
    Page& page = pages_[s.page];
    // The packer gets back the whole place it handed out, not the image's possibly smaller
    // rectangle.
    page.packer.release(s.place);
    if (page.packer.empty()) {
        SDL_DestroyTexture(page.texture);
        // The index stays in the list with a null texture, which marks it as free for newPage().
        page = Page{};
    }
    s = Slot{};
    freeSlots_.push_back(id.value - 1);
}

const Renderer::Slot& Renderer::slot(TextureId id) const
{
    assert(id.valid() && id.value <= slots_.size() && slots_[id.value - 1].page >= 0);
    return slots_[id.value - 1];
}

Vec2 Renderer::textureSize(TextureId id) const
{
    const Slot& s = slot(id);
    // The image's own size, not that of the place, so the room left over in a reused place does
    // not count.
    return {static_cast<float>(s.rect.w), static_cast<float>(s.rect.h)};
}

void Renderer::beginFrame()
{
    presented_ = false;
    // Sends leftover quads to where they were meant to go before the target and viewport change,
    // and before the counter restarts, so they do not count for this frame.
    flush();
    quadSubmissions_ = 0;
    if (!direct()) return;
    // Target, viewport and clip are reset so that the black clear reaches the whole window,
    // including the bars beside the view.
    SDL_SetRenderTarget(presenter_, nullptr);
    SDL_RenderSetViewport(presenter_, nullptr);
    SDL_RenderSetClipRect(presenter_, nullptr);
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(presenter_, &dw, &dh);
    // A window with no area reports 0; the layout is given at least 1 by 1.
    layout_ = Letterbox::forMode(options_.scaleMode, std::max(dw, 1), std::max(dh, 1));
    pixelScale_ = layout_.drawScale();
    SDL_SetRenderDrawColor(presenter_, 0, 0, 0, 255);
    SDL_RenderClear(presenter_);
    drawingToTarget_ = layout_.smoothed();
    // At a pixel scale of 2 the 1280 by 720 view is drawn into a 2560 by 1440 target. Without
    // smoothing, the viewport places the view in the window directly.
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
    // Without a target both sizes are still 0 and a new one is made; otherwise the texture is kept
    // until the wanted size changes, not remade each frame.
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
    flush();
    Rgba8 c = Rgba8::from(color);
    // Blending is off, so the colour replaces what was there, alpha included, instead of mixing
    // with it.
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
    // SDL_RenderClear would ignore the viewport and paint the bars as well; a fill with no
    // rectangle covers just the viewport. It does obey the clip, which is therefore lifted and put
    // back.
    SDL_RenderFillRect(painter_, nullptr);
    if (clipped) SDL_RenderSetClipRect(painter_, &clip);
}

void Renderer::drawQuad(const QuadDesc& quad)
{
    const Slot& s = slot(quad.texture.valid() ? quad.texture : white_);
    // The sign of a size only means mirroring, so the rectangle is built from absolute values.
    float w = std::fabs(quad.size.x), h = std::fabs(quad.size.y);
    SDL_FRect dst{quad.center.x - w / 2, quad.center.y - h / 2, w, h};
    // Snapping happens in logical pixels before scaling: a left edge at 10.4 becomes 10, then 20
    // at scale 2. A turned quad keeps its fractions, since its edges do not follow the pixel grid
    // anyway.
    if (std::fmod(quad.rotationDeg, 360.0f) == 0) dst = snapped(dst);
    dst = scaled(dst, static_cast<float>(pixelScale_));
    // A source rectangle counts from the image's own corner, so the image's position on the page
    // is added. It is not clamped: one reaching past the image would show its neighbours.
    PixelRect src = quad.source ? PixelRect{s.rect.x + quad.source->x, s.rect.y + quad.source->y, quad.source->w,
                                            quad.source->h}
                                : s.rect;
    if (direct() && (turnsInBatches_ || std::fmod(quad.rotationDeg, 360.0f) == 0)) {
        queueQuad(s, quad, dst, src);
        return;
    }
    // Drawn singly from here on, so quads queued earlier must reach SDL first or they would land
    // on top.
    flush();
    SDL_Texture* t = pages_[s.page].texture;
    Rgba8 tint = Rgba8::from(quad.tint);
    // The tint is state of the page's texture, shared by its images, so it is set anew for each
    // copy.
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    int flip = SDL_FLIP_NONE;
    // The two mirror requests cancel when both are present: a width of -32 with flipX set draws
    // unmirrored.
    if ((quad.size.x < 0) != quad.flipX) flip |= SDL_FLIP_HORIZONTAL;
    if ((quad.size.y < 0) != quad.flipY) flip |= SDL_FLIP_VERTICAL;
    SDL_Rect from{src.x, src.y, src.w, src.h};
    SDL_RenderCopyExF(painter_, t, &from, &dst, quad.rotationDeg, nullptr, static_cast<SDL_RendererFlip>(flip));
    ++quadSubmissions_;
}

void Renderer::queueQuad(const Slot& s, const QuadDesc& quad, SDL_FRect dst, PixelRect src)
{
    if (!batch_) batch_ = std::make_unique<Batch>();
    SDL_Texture* page = pages_[s.page].texture;
    // A batch draws from a single page. The old one is sent before the page pointer changes,
    // because flush() draws with that pointer.
    if (batch_->page != page) flush();
    batch_->page = page;
    const Page& p = pages_[s.page];
    // SDL_RenderGeometry takes texture coordinates as fractions of the page: a source at x 128, 64
    // wide, on a 512 page runs from 0.25 to 0.375.
    float u0 = static_cast<float>(src.x) / p.width, u1 = static_cast<float>(src.x + src.w) / p.width;
    float v0 = static_cast<float>(src.y) / p.height, v1 = static_cast<float>(src.y + src.h) / p.height;
    // Mirroring exchanges the texture edges and leaves the corners where they are, so the turn
    // below is the same for mirrored quads.
    if ((quad.size.x < 0) != quad.flipX) std::swap(u0, u1);
    if ((quad.size.y < 0) != quad.flipY) std::swap(v0, v1);
    // Turned clockwise about the centre, as SDL_RenderCopyEx turns a quad.
    const float radians = quad.rotationDeg * static_cast<float>(M_PI) / 180.0f;
    const float sn = std::sin(radians), cs = std::cos(radians);
    const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
    Rgba8 tint = Rgba8::from(quad.tint);
    const SDL_Color color{tint.r, tint.g, tint.b, tint.a};
    auto corner = [&](float dx, float dy, float u, float v) {
        // With y pointing down, a positive angle turns clockwise on screen: at 90 degrees the
        // offset (1, 0) becomes (0, 1), from right of the centre to below it.
        return SDL_Vertex{{cx + dx * cs - dy * sn, cy + dx * sn + dy * cs}, color, {u, v}};
    };
    const float hw = dst.w / 2, hh = dst.h / 2;
    const int first = static_cast<int>(batch_->vertices.size());
    batch_->vertices.push_back(corner(-hw, -hh, u0, v0));
    batch_->vertices.push_back(corner(hw, -hh, u1, v0));
    batch_->vertices.push_back(corner(hw, hh, u1, v1));
    batch_->vertices.push_back(corner(-hw, hh, u0, v1));
    // Two triangles share the diagonal from the top-left to the bottom-right corner. Indices count
    // from the start of the batch, so its second quad adds 4, 5, 6 and 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) batch_->indices.push_back(first + i);
}

// Hands the queued quads to SDL in one call, in the order they were queued; with nothing queued it
// does nothing.
void Renderer::flush()
{
    if (!batch_ || batch_->vertices.empty()) return;
    if (SDL_RenderGeometry(painter_, batch_->page, batch_->vertices.data(), static_cast<int>(batch_->vertices.size()),
                           batch_->indices.data(), static_cast<int>(batch_->indices.size())) != 0) {
        sdlFail("cannot draw a batch of quads");
    }
    // Counts calls, not quads: a batch of a hundred adds one, as does a quad drawn singly.
    ++quadSubmissions_;
    batch_->vertices.clear();
    batch_->indices.clear();
}

void Renderer::fillRect(Vec2 topLeft, Vec2 size, Color color)
{
    flush();
    Rgba8 c = Rgba8::from(color);
    // clear() leaves blending off on the same painter, so it is set here each time; without it a
    // fill such as the fog veil would hide the picture.
    SDL_SetRenderDrawBlendMode(painter_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(painter_, c.r, c.g, c.b, c.a);
    SDL_FRect r{topLeft.x, topLeft.y, size.x, size.y};
    // Scaled up, a fill's edges stay on the view's pixels as they do at 1x.
    if (pixelScale_ > 1) r = scaled(snapped(r), static_cast<float>(pixelScale_));
    SDL_RenderFillRectF(painter_, &r);
}

void Renderer::setClipRect(std::optional<PixelRect> clip)
{
    // Quads already queued belong under the old clip, so they are drawn before it changes.
    flush();
    if (!clip) {
        SDL_RenderSetClipRect(painter_, nullptr);
        return;
    }
    SDL_Rect r{clip->x * pixelScale_, clip->y * pixelScale_, clip->w * pixelScale_, clip->h * pixelScale_};
    SDL_RenderSetClipRect(painter_, &r);
}

// Finishes the picture in the window's own buffer. If a target was in use, the window is the
// render target afterwards with its full viewport, so more drawing first needs beginFrame() or the
// restoring done in readPixels().
void Renderer::compose()
{
    flush();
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
        // A window without area has nowhere to put the picture, so just the clear is presented.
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
    flush();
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

// Returns the software frame at logical size, or else the window's output at its real size, bars
// included.
Image Renderer::readPixels()
{
    if (!direct()) return readOutput(painter_, kLogicalWidth, kLogicalHeight);
    compose();
    // SDL reads only inside the viewport, so it is widened to the whole output first.
    SDL_RenderSetViewport(presenter_, nullptr);
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(presenter_, &dw, &dh);
    Image image = readOutput(presenter_, dw, dh);
    // compose() and the wider viewport moved drawing away from the view; this puts the target or
    // viewport back so that drawing can go on in the same frame.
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
