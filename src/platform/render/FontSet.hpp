#pragma once
// The fonts text is drawn with, in order of preference: for each character the
// first font that has a glyph for it is used, so Latin, Hangul and Kana can mix
// in one string. discover() asks fontconfig for sans-serif fonts covering "en",
// "ja" and "ko", in that order. Fonts that cannot be opened are left out with a log line;
// with none left, text renders as nothing (and that is logged once).
//
// Main thread only. SDL_ttf is started by the constructor and stopped by the destructor.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace platform {

struct FontFile {
    std::filesystem::path path;
    long faceIndex = 0; // the face inside a collection (.ttc)
};

class FontSet {
public:
    // One file per language that fontconfig covers, duplicates removed; a
    // language without a covering font is logged.
    static std::vector<FontFile> discover();

    explicit FontSet(std::vector<FontFile> files);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool empty() const { return files_.empty(); }
    std::size_t count() const { return files_.size(); }

    // The first font with a glyph for c; 0 (the first font) when none has one.
    // Requires !empty().
    std::size_t fontFor(char32_t c);
    // Whether some font has a glyph for c.
    bool covers(char32_t c);

    // The font at a pixel height with an outline width in pixels (0: none),
    // opened on first use and kept; null when SDL_ttf cannot open it (logged once).
    _TTF_Font* font(std::size_t index, int pixelSize, int outline = 0);

private:
    std::optional<std::size_t> lookup(char32_t c);

    std::vector<FontFile> files_;
    std::vector<_TTF_Font*> probes_;
    std::unordered_map<char32_t, std::optional<std::size_t>> coverage_;
    std::map<std::tuple<std::size_t, int, int>, _TTF_Font*> opened_;
};

} // namespace platform
