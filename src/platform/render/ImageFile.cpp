#include "platform/render/ImageFile.hpp"

#include "platform/core/ContentError.hpp"
#include "platform/render/SurfaceConvert.hpp"

#include <SDL_image.h>

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform {

namespace {
// Screenshots are taken every frame by some scripts: the fastest deflate level
// with the cheap "sub" filter keeps a 4K frame well under a frame's time, and
// no disk sync each (the rename still never leaves a half-written file).
constexpr int compressionLevel = 1;

struct PngWriter {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::FILE* file = nullptr;
    ~PngWriter()
    {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        if (file) std::fclose(file);
    }
};

std::string lastError() { return std::error_code(errno, std::generic_category()).message(); }

// Writes image as 8-bit RGBA into `file`, which it closes; the reason on failure.
std::optional<std::string> writePng(const Image& image, std::FILE* file)
{
    PngWriter w;
    w.file = file;
    w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (w.png) w.info = png_create_info_struct(w.png);
    if (!w.png || !w.info) return std::string("out of memory");
    if (setjmp(png_jmpbuf(w.png))) return std::string("the PNG encoder failed");
    png_init_io(w.png, w.file);
    png_set_compression_level(w.png, compressionLevel);
    png_set_filter(w.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(w.png, w.info);
    const auto stride = static_cast<std::size_t>(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y) png_write_row(w.png, image.data() + stride * static_cast<std::size_t>(y));
    png_write_end(w.png, nullptr);
    std::FILE* f = w.file;
    w.file = nullptr;
    if (std::ferror(f) != 0 || std::fclose(f) != 0) return lastError();
    return std::nullopt;
}

// Writes the PNG into a new file of a unique name beside `path`: created
// exclusively, so that a link planted under the temporary name is never
// followed. Its name, or empty with the reason in `why`.
std::filesystem::path writeTemporary(const Image& image, const std::filesystem::path& path, std::string& why)
{
    std::string name = path.string() + ".XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        why = lastError();
        return {};
    }
    ::fchmod(fd, 0644); // an ordinary picture file, as a plain create would make it
    std::FILE* file = ::fdopen(fd, "wb");
    std::optional<std::string> failed;
    if (!file) {
        failed = lastError();
        ::close(fd);
    } else {
        failed = writePng(image, file);
    }
    if (failed) {
        why = *failed;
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
    std::string why;
    const std::filesystem::path temp = writeTemporary(image, path, why);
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
