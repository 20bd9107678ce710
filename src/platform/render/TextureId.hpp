#pragma once
// A texture owned by a Renderer. The default value means "no texture".

#include <cstdint>

namespace platform {

struct TextureId {
    std::uint32_t value = 0;
    bool valid() const { return value != 0; }
    friend bool operator==(TextureId, TextureId) = default;
};

} // namespace platform
