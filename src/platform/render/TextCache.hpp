#pragma once
// Rendered texts kept as textures of one Renderer, keyed by text, style (size,
// colours, outline, alignment, wrap width) and the renderer's pixel scale: a
// text is rasterised at the scale the frame is drawn at, so that a window
// shows it at the screen's resolution, and its box is rounded up to whole
// logical pixels. The game calls trimCache()
// every 30 frames: an entry not asked for during kUnusedTrims trims in a row is
// dropped. A trim only walks the cache and frees at most kMaxDropsPerTrim
// textures, so it never stalls a frame.
//
// Main thread only. The Renderer and TextRenderer must outlive the cache and
// the Renderer must stay open while the cache holds textures.

#include "platform/math/Vec.hpp"
#include "platform/render/Image.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/TextRenderer.hpp"
#include "platform/render/TextStyle.hpp"
#include "platform/render/TextureId.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace platform {

class TextCache {
public:
    static constexpr int kUnusedTrims = 3;
    static constexpr int kMaxDropsPerTrim = 32;

    struct Entry {
        TextureId texture; // invalid when the text renders as nothing
        Vec2 size;         // the text's box in logical pixels, outline included
    };

    TextCache(Renderer& renderer, TextRenderer& text);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Renders on the first request, then reuses the texture.
    Entry get(std::string_view text, const TextStyle& style);

    // Draws the text's box with its top-left at topLeft (logical pixels).
    void draw(std::string_view text, const TextStyle& style, Vec2 topLeft);

    void trimCache();
    std::size_t size() const { return entries_.size(); }

private:
    using Key = std::tuple<std::string, int, std::uint32_t, std::uint32_t, int, int, int, int>;
    struct Slot {
        Entry entry;
        std::uint64_t lastUsed = 0;
    };

    Renderer& renderer_;
    TextRenderer& text_;
    std::map<Key, Slot> entries_;
    std::uint64_t trims_ = 0;
};

} // namespace platform
