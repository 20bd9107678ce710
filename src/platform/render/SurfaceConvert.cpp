/*
 * Converts between SDL surfaces and tightly packed RGBA images, copying in one direction and
 * borrowing in the other. The copying path lets SDL convert the format first, so the row copy
 * deals with one layout.
 */
#include "platform/render/SurfaceConvert.hpp"

#include <cstring>

namespace platform {

Image imageFromSurface(SDL_Surface* surface)
{
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one at a time because SDL's pitch may exceed width * 4, while the image
        // has no gap between rows.
        std::memcpy(image.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

// Freeing this surface leaves the pixels alone: SDL does not own memory passed to it this way.
SurfacePtr surfaceView(const Image& image)
{
    // SDL only reads through this pointer for the uses we make of it.
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.data()), image.width(),
                                                         image.height(), 32, image.width() * 4,
                                                         SDL_PIXELFORMAT_RGBA32));
}

} // namespace platform
