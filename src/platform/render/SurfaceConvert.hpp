#pragma once
// Copies between our Image and SDL surfaces. Internal to the render backend.

#include "platform/render/Image.hpp"

#include <SDL.h>

#include <memory>

namespace platform {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Any surface format; an SDL failure gives an empty Image.
Image imageFromSurface(SDL_Surface* surface);

// A surface that borrows image's pixels (RGBA32): it must not outlive image.
SurfacePtr surfaceView(const Image& image);

} // namespace platform
