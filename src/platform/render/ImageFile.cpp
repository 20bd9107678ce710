#include "platform/render/ImageFile.hpp"

#include "platform/core/ContentError.hpp"
#include "platform/render/SurfaceConvert.hpp"

#include <SDL_image.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform {

namespace {
// Writes the PNG into a new file of a unique name beside `path`: created
// exclusively, so that a link planted under the temporary name is never
// followed; synced before the caller renames it over the real file.
std::filesystem::path writeTemporary(SDL_Surface* surface, const std::filesystem::path& path, std::string& why)
{
    std::string name = path.string() + ".XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        why = std::error_code(errno, std::generic_category()).message();
        return {};
    }
    ::fchmod(fd, 0644);  // an ordinary picture file, as a plain create would make it
    FILE* file = ::fdopen(fd, "wb");
    SDL_RWops* out = file ? SDL_RWFromFP(file, SDL_FALSE) : nullptr;
    bool ok = out && IMG_SavePNG_RW(surface, out, 1) == 0;
    if (!ok) why = file ? IMG_GetError() : std::error_code(errno, std::generic_category()).message();
    if (ok && (std::fflush(file) != 0 || ::fsync(fd) != 0)) {
        ok = false;
        why = std::error_code(errno, std::generic_category()).message();
    }
    if (file) std::fclose(file);
    else ::close(fd);
    if (!ok) {
        std::error_code ignored;
        std::filesystem::remove(name, ignored);
        return {};
    }
    return name;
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

    std::string why;
    const std::filesystem::path temp = writeTemporary(surface.get(), path, why);
    if (temp.empty()) fail(why);
    // The rename replaces a link at `path` itself, never the file it points to.
    std::error_code error;
    std::filesystem::rename(temp, path, error);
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
