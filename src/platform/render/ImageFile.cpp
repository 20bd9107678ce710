#include "platform/render/ImageFile.hpp"

#include "platform/core/ContentError.hpp"
#include "platform/render/SurfaceConvert.hpp"

#include <SDL_image.h>

#include <png.h>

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

// Writes image to file as 8-bit RGBA; the reason on failure.
std::optional<std::string> writePng(const Image& image, const std::filesystem::path& file)
{
    PngWriter w;
    w.file = std::fopen(file.c_str(), "wb");
    if (!w.file) return std::string(std::strerror(errno));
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
    if (std::ferror(f) != 0 || std::fclose(f) != 0) return std::string(std::strerror(errno));
    return std::nullopt;
}
} // namespace

void savePng(const Image& image, const std::filesystem::path& path)
{
    auto fail = [&](const std::string& why) {
        throw std::runtime_error("cannot write " + path.string() + ": " + why);
    };
    if (image.empty()) fail("the image is empty");
    std::filesystem::path temp = path;
    temp += ".tmp";
    std::error_code ignored;
    if (auto why = writePng(image, temp)) {
        std::filesystem::remove(temp, ignored);
        fail(*why);
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (error) {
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
