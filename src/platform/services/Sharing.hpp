#pragma once
// Sharing a picture of the game as the game sees it: the application's
// persistent data folder, a capture of the whole screen, PNG files, and the
// platform's share request. Reached through platform::services().sharing; a
// world without one can neither capture nor share.

#include "platform/render/Image.hpp"

#include <filesystem>
#include <string>

namespace platform {

class Sharing {
public:
    virtual ~Sharing() = default;

    virtual std::filesystem::path dataFolder() const = 0;
    // The whole screen as drawn this frame (drawn now if it was not yet), opaque.
    virtual Image captureScreen() = 0;
    // Replaces an earlier file; false with a log line naming the file when it cannot be written.
    virtual bool writePng(const Image& image, const std::filesystem::path& file) = 0;
    // Hands the file and texts to the platform's share sheet; false where there is none.
    virtual bool share(const std::filesystem::path& file, const std::string& text, const std::string& subject) = 0;
};

} // namespace platform
