/*
 * Reads the rendered screen into an image, saves images as PNG and records share requests. The
 * calls are independent: a caller can pass the captured image to writePng() and then the same path
 * to share(), which does not check that the file exists.
 */
#include "platform/services/LocalSharing.hpp"

#include "platform/core/Log.hpp"
#include "platform/render/ImageFile.hpp"
#include "platform/render/RenderSystem.hpp"

#include <stdexcept>

namespace platform {

LocalSharing::LocalSharing(RenderSystem& render, std::filesystem::path dataFolder) : render_(render), dataFolder_(std::move(dataFolder)) {}

// The screen is read as RGB: the picture carries no transparency.
Image LocalSharing::captureScreen()
{
    Image image = render_.readScreen();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            Rgba8 p = image.pixel(x, y);
            p.a = 255;
            image.setPixel(x, y, p);
        }
    }
    return image;
}

bool LocalSharing::writePng(const Image& image, const std::filesystem::path& file)
{
    try {
        // The path is used as given; dataFolder_ is not prepended. Only std::runtime_error becomes
        // a false result, and other exceptions reach the caller.
        savePng(image, file);
        return true;
    } catch (const std::runtime_error& e) {
        logWarning(std::string("sharing: ") + e.what());
        return false;
    }
}

bool LocalSharing::share(const std::filesystem::path& file, const std::string& text, const std::string& subject)
{
    shares_.push_back({file.string(), text, subject});
    logLine("sharing: the desktop has no share sheet; the picture is " + file.string());
    return false;
}

} // namespace platform
