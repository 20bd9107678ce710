/*
 * Turns a text and its style into a texture once and hands the same texture back while it stays in
 * use. A lookup builds a key from everything that affects the pixels; a miss renders at the pixel
 * scale, pads, uploads and stores the result. Lookups stamp the entry with the trim counter, and
 * trimming compares that stamp with the counter to find what has gone unused.
 */
#include "platform/render/TextCache.hpp"

#include <cstring>

namespace platform {

namespace {
// One byte per channel, red highest and alpha lowest, so colours that round to the same 8-bit
// values share a cache entry.
std::uint32_t packed(Color c)
{
    Rgba8 b = Rgba8::from(c);
    return static_cast<std::uint32_t>(b.r) << 24 | static_cast<std::uint32_t>(b.g) << 16 |
           static_cast<std::uint32_t>(b.b) << 8 | b.a;
}
// The style at `scale` times the logical pixels.
TextStyle scaledStyle(TextStyle style, int scale)
{
    // Every length in the style must grow together, or lines would wrap at other places than at
    // scale 1. A wrapWidth of 0 stays 0, so unwrapped text stays unwrapped.
    style.pixelSize *= scale;
    if (style.outline) style.outline->width *= scale;
    style.wrapWidth *= scale;
    return style;
}

// Transparent pixels on the right and bottom up to whole multiples of `scale`,
// so that the box is a whole number of logical pixels and shows texel for pixel.
Image paddedTo(const Image& image, int scale)
{
    // Rounds up by integer division: a width of 103 at scale 2 gives 104 / 2 * 2 = 104, which is
    // 52 logical pixels.
    int w = (image.width() + scale - 1) / scale * scale, h = (image.height() + scale - 1) / scale * scale;
    if (w == image.width() && h == image.height()) return image;
    Image padded(w, h);
    const auto row = static_cast<std::size_t>(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y) {
        // The two images have different row lengths here, so the offsets use w * 4 for the target
        // and row for the source.
        std::memcpy(padded.data() + static_cast<std::size_t>(y) * w * 4, image.data() + y * row, row);
    }
    return padded;
}
} // namespace

TextCache::TextCache(Renderer& renderer, TextRenderer& text) : renderer_(renderer), text_(text) {}

TextCache::~TextCache()
{
    if (!renderer_.isOpen()) return;
    for (auto& [key, slot] : entries_) {
        if (slot.entry.texture.valid()) renderer_.destroyTexture(slot.entry.texture);
    }
}

// The returned entry is a copy, and its texture id stops being usable once a trim drops the entry.
// Ask again when drawing instead of keeping it.
TextCache::Entry TextCache::get(std::string_view text, const TextStyle& style)
{
    const int scale = renderer_.pixelScale();
    // The key holds the unscaled style plus the scale, so a change of scale misses and renders
    // afresh while the old entries age out. A new style field that alters the pixels must be added
    // here too.
    Key key{std::string(text),
            style.pixelSize,
            packed(style.color),
            style.outline ? packed(style.outline->color) : 0,
            style.outline ? style.outline->width : 0,
            static_cast<int>(style.align),
            style.wrapWidth,
            scale};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        Image image = text_.render(text, scale == 1 ? style : scaledStyle(style, scale));
        Entry entry;
        if (!image.empty()) {
            if (scale > 1) image = paddedTo(image, scale);
            entry.texture = renderer_.createTexture(image);
            entry.size = Vec2{static_cast<float>(image.width()), static_cast<float>(image.height())} / static_cast<float>(scale);
        }
        // Stored even when the image was empty, so a text that renders as nothing is not rendered
        // again on the next request.
        found = entries_.emplace(std::move(key), Slot{entry, trims_}).first;
    }
    found->second.lastUsed = trims_;
    return found->second.entry;
}

void TextCache::draw(std::string_view text, const TextStyle& style, Vec2 topLeft)
{
    Entry entry = get(text, style);
    if (!entry.texture.valid()) return;
    QuadDesc quad;
    // Quads are placed by their centre, hence half the box is added to the top-left corner.
    quad.center = topLeft + entry.size / 2;
    quad.size = entry.size;
    quad.texture = entry.texture;
    renderer_.drawQuad(quad);
}

void TextCache::trimCache()
{
    ++trims_;
    int dropped = 0;
    for (auto it = entries_.begin(); it != entries_.end() && dropped < kMaxDropsPerTrim;) {
        // An entry last used when the counter was 5 is kept at 6, 7 and 8 and dropped at 9, where
        // the difference reaches 4. Those beyond the drop limit wait for a later trim.
        if (trims_ - it->second.lastUsed <= kUnusedTrims) {
            ++it;
            continue;
        }
        if (it->second.entry.texture.valid()) renderer_.destroyTexture(it->second.entry.texture);
        it = entries_.erase(it);
        ++dropped;
    }
}

} // namespace platform
