/*
 * Checks the shipped sprite files: they parse, hold the expected names, use no name twice, have no
 * empty picture, and keep the character frames within their tile. Each test parses what it needs
 * afresh from the source asset folder, so no test depends on another. The expected names come
 * partly from helpers that count through characters and stages, partly from a table written out in
 * the first test.
 */
#include "platform/render/PixelArt.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace platform;

namespace {

const std::filesystem::path spriteFolder = std::filesystem::path(VESKELIN_SOURCE_ASSETS) / "sprites";

// Every sprite file, parsed by the engine; a broken file fails here with the loader's message.
std::map<std::string, SpriteSet> loadAll()
{
    std::map<std::string, SpriteSet> files;
    for (const auto& entry : std::filesystem::directory_iterator(spriteFolder)) {
        if (entry.path().extension() != ".json") continue;
        // The key is the bare file name with its extension, such as "ui.json", which is what the
        // table of expected names looks up. Directory order is unspecified, but the map sorts by
        // key, so a name clash is reported the same way round on each run.
        files.emplace(entry.path().filename().string(), loadPixelArt(entry.path()));
    }
    return files;
}

// Characters count from 0, so the names run from chr0_idle0 to chr11_land: 12 x 4 = 48 frames, and
// 52 names with the doors and points.
std::vector<std::string> characterFrames()
{
    std::vector<std::string> names;
    for (int n = 0; n < 12; ++n) {
        for (const char* frame : {"_idle0", "_idle1", "_flip", "_land"}) names.push_back("chr" + std::to_string(n) + frame);
    }
    names.insert(names.end(), {"door_closed", "door_open", "point0", "point1"});
    return names;
}

// Stages count from 1, unlike the characters: tile_1_floor to block_12, 12 x 3 = 36 names.
std::vector<std::string> stageTiles()
{
    std::vector<std::string> names;
    for (int k = 1; k <= 12; ++k) {
        std::string n = std::to_string(k);
        names.insert(names.end(), {"tile_" + n + "_floor", "tile_" + n + "_ceiling", "block_" + n});
    }
    return names;
}

// Any alpha above 0 counts, however faint. An image without pixels gives false, so it is reported
// as blank too.
bool hasVisiblePixel(const Image& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y).a > 0) return true;
        }
    }
    return false;
}

} // namespace

TEST(SpriteAssets, EveryFileLoadsAndHoldsTheSpritesTheGameAsksFor)
{
    struct Case {
        std::string file;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"characters.json", characterFrames()},
        {"items.json", {"item_hat", "item_bubble", "item_wing"}},
        {"course.json", stageTiles()},
        {"pickups.json", {"heart", "heart_empty", "star", "star_empty", "flower", "item_point", "pickup_heart",
                          "enemy_slime0", "enemy_slime1", "enemy_bee0", "enemy_bee1", "enemy_spike0", "enemy_spike1"}},
        {"ui.json", {"button_green", "button_blue", "button_red", "panel", "icon_pause", "icon_play", "icon_sound_on",
                     "icon_sound_off", "icon_share", "icon_back", "icon_volume", "slider_knob", "logo", "logo_ko", "list_band", "bar_frame",
                     "bar_fill"}},
        {"fx.json", {"spark", "dot", "puff", "confetti", "cloud", "hill", "glow"}},
        {"bugmode.json", {"boss_bug", "boss_bug_mid", "boss_glass", "boss_wing", "bug_small", "bomb_bug", "blast", "bite",
                          "crit_burst", "rock", "hp_fill", "hbox20", "hbox30", "hbox53"}},
        {"springs.json", {"spring_coil", "spring_pressed", "launch_pad", "launch_pad_pressed"}},
    };
    std::map<std::string, SpriteSet> files = loadAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto file = files.find(c.file);
        // The iterator is dereferenced below, so a missing file must stop the test here.
        ASSERT_NE(file, files.end()) << "missing " << (spriteFolder / c.file);
        for (const std::string& name : c.names) EXPECT_TRUE(file->second.contains(name)) << name;
    }
}

TEST(SpriteAssets, NamesAreUniqueAcrossFilesAndNoSpriteIsBlank)
{
    // The loader merges all files into one namespace, so a name drawn twice is a clash.
    std::map<std::string, std::string> owner;
    for (const auto& [file, sprites] : loadAll()) {
        for (const auto& [name, sprite] : sprites) {
            // emplace keeps the first owner, so on a clash the message gives the earlier file from
            // the map and then the current one.
            auto [it, fresh] = owner.emplace(name, file);
            EXPECT_TRUE(fresh) << name << " is in " << it->second << " and " << file;
            EXPECT_TRUE(hasVisiblePixel(sprite.image)) << file << ": " << name << " has no visible pixel";
        }
    }
}

TEST(SpriteAssets, CharacterFramesFitOneTileAndStandOnTheirFeet)
{
    SpriteSet characters = loadPixelArt(spriteFolder / "characters.json");
    for (int n = 0; n < 12; ++n) {
        for (const char* frame : {"_idle0", "_idle1", "_flip", "_land"}) {
            std::string name = "chr" + std::to_string(n) + frame;
            const Sprite& sprite = characters.at(name);
            EXPECT_LE(sprite.image.width(), 16) << name;
            EXPECT_LE(sprite.image.height(), 16) << name;
            EXPECT_EQ(sprite.pivot.y, 0) << name << " must be placed by its feet";
        }
    }
}
