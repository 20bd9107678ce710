#pragma once
// PNG files for screenshots, the shared picture and tests (SDL_image).

#include "platform/render/Image.hpp"

#include <filesystem>

namespace platform {

// Writes image as PNG. The file is written beside its destination under a
// temporary name, synced, then renamed over it, so a crash or a full disk leaves
// either the old file or the complete new one, never half a picture.
// Throws std::runtime_error naming the path and the cause when it cannot write.
void savePng(const Image& image, const std::filesystem::path& path);

// Reads a PNG (or any format SDL_image knows) as RGBA8.
// Throws ContentError naming the path when the file is missing or unreadable.
Image loadPng(const std::filesystem::path& path);

} // namespace platform
