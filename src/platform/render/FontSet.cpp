/*
 * Chooses installed fonts for text and hands them out opened at the size asked for. discover()
 * builds a file list in the form the constructor takes, and the constructor opens each file once
 * at a small size as a probe. lookup() asks the probes in list order which one has a character;
 * the index it finds is what font() takes to open that file at a real size. Both steps cache their
 * answers, failures included.
 */
#include "platform/render/FontSet.hpp"

#include "platform/core/Log.hpp"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <string>

namespace platform {

namespace {

// Japanese before Korean: Korean fonts carry Kana too, drawn small, while the
// Japanese font has no Hangul, so each script ends up with its own font.
constexpr const char* kLanguages[] = {"en", "ja", "ko"};
constexpr int kProbeSize = 16;

TTF_Font* openFont(const FontFile& file, int pixelSize)
{
    // SDL_ttf sizes are points at 72 DPI, which is one pixel per point.
    return TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.faceIndex);
}

} // namespace

std::vector<FontFile> FontSet::discover()
{
    std::vector<FontFile> files;
    for (const char* lang : kLanguages) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);

        FcChar8* path = nullptr;
        FcLangSet* langs = nullptr;
        int index = 0;
        // fontconfig returns its closest match even when that font lacks the language, so the
        // match's own language set has to be checked. A font for the same language in another
        // territory still passes.
        bool covers = match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
                      FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
                      FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(lang)) != FcLangDifferentLang;
        if (covers) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            // path points into memory owned by match, so it is copied here, before match is
            // destroyed below.
            FontFile file{reinterpret_cast<const char*>(path), index};
            // One font file may win for several languages; faces of one collection share a path
            // and differ only by index.
            bool known = std::any_of(files.begin(), files.end(), [&](const FontFile& f) {
                return f.path == file.path && f.faceIndex == file.faceIndex;
            });
            if (!known) files.push_back(file);
        } else {
            logWarning(std::string("text: fontconfig has no font for language \"") + lang +
                    "\"; its characters will not show (install fonts-dejavu-core, fonts-nanum, fonts-ipafont-gothic)");
        }
        if (match) FcPatternDestroy(match);
    }
    return files;
}

FontSet::FontSet(std::vector<FontFile> files)
{
    if (TTF_Init() != 0) {
        logWarning(std::string("text: cannot start SDL_ttf: ") + TTF_GetError() + "; text will not be drawn");
        return;
    }
    for (FontFile& file : files) {
        TTF_Font* probe = openFont(file, kProbeSize);
        if (!probe) {
            logWarning("text: cannot open font " + file.path.string() + ": " + TTF_GetError());
            continue;
        }
        // files_ and probes_ grow together and a font that fails to open enters neither, so one
        // index names the same font in both.
        files_.push_back(std::move(file));
        probes_.push_back(probe);
    }
    if (files_.empty()) logWarning("text: no usable font; text will not be drawn");
}

FontSet::~FontSet()
{
    // A null entry records a failed open and has nothing to close.
    for (auto& [key, font] : opened_) {
        if (font) TTF_CloseFont(font);
    }
    for (TTF_Font* probe : probes_) TTF_CloseFont(probe);
    // SDL_ttf counts its starts, and a failed start is not counted.
    TTF_Quit();
}

// An index of 0 may mean the first font or no font at all; covers() tells the two apart.
std::size_t FontSet::fontFor(char32_t c) { return lookup(c).value_or(0); }

bool FontSet::covers(char32_t c) { return lookup(c).has_value(); }

std::optional<std::size_t> FontSet::lookup(char32_t c)
{
    auto known = coverage_.find(c);
    if (known != coverage_.end()) return known->second;
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < probes_.size() && !chosen; ++i) {
        if (TTF_GlyphIsProvided32(probes_[i], c)) chosen = i;
    }
    // A miss is stored as an empty optional, so a character no font has is not probed again.
    coverage_.emplace(c, chosen);
    return chosen;
}

TTF_Font* FontSet::font(std::size_t index, int pixelSize, int outline)
{
    auto key = std::make_tuple(index, pixelSize, outline);
    auto known = opened_.find(key);
    if (known != opened_.end()) return known->second;
    // at() throws on an index out of range, before anything is cached.
    TTF_Font* font = openFont(files_.at(index), pixelSize);
    if (!font) {
        logWarning("text: cannot open font " + files_[index].path.string() + " at " + std::to_string(pixelSize) +
                " px: " + TTF_GetError());
    } else if (outline > 0) {
        // The outline is a setting of the opened font itself, which is why it is part of the key:
        // each outline width gets its own font.
        TTF_SetFontOutline(font, outline);
    }
    // Null is cached as well, which keeps the warning above to one per key.
    opened_.emplace(key, font);
    return font;
}

} // namespace platform
