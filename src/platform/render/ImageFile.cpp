#include "platform/render/ImageFile.hpp"

#include "platform/core/ContentError.hpp"
#include "platform/render/SurfaceConvert.hpp"

#include <SDL_image.h>

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace platform {

namespace {
// The data must reach the disk before the rename makes it the real file.
bool syncFile(const std::filesystem::path& path)
{
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
} // namespace

void savePng(const Image& image, const std::filesystem::path& path)
{
    auto fail = [&](const std::string& why) {
        throw std::runtime_error("cannot write " + path.string() + ": " + why);
    };
    if (image.empty()) fail("the image is empty");
    SurfacePtr surface = surfaceView(image);
    if (!surface) fail(SDL_GetError());

    std::filesystem::path temp = path;
    temp += ".tmp";
    if (IMG_SavePNG(surface.get(), temp.c_str()) != 0) {
        std::string why = IMG_GetError();
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        fail(why);
    }
    std::error_code error;
    if (!syncFile(temp)) error = std::error_code(errno, std::generic_category());
    if (!error) std::filesystem::rename(temp, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        fail(error.message());
    }
}

Image loadPng(const std::filesystem::path& path)
{
    SurfacePtr surface(IMG_Load(path.c_str()));
    if (!surface) throw ContentError(path.string() + ": cannot read image: " + IMG_GetError());
    Image image = imageFromSurface(surface.get());
    if (image.empty()) throw ContentError(path.string() + ": cannot convert image: " + SDL_GetError());
    return image;
}

} // namespace platform
