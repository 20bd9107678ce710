/*
 * Turns the text of a sprite file into a SpriteSet. loadPixelArt() reads the file and hands its
 * text to parsePixelArt(), which makes a Parser for that one call. The parser reads the palette
 * first, because each sprite's characters are looked up in it, then builds the sprites one by one.
 * Checks run from the outside in, and the first mistake ends the parse with a ContentError, so a
 * caller gets a complete set or none.
 */
#include "platform/render/PixelArt.hpp"

#include "platform/core/ContentError.hpp"
#include "platform/render/Utf8.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

using Json = nlohmann::json;
using Palette = std::unordered_map<char32_t, Rgba8>;

// Returns no value for text that is not a colour and leaves the error message to the caller, which
// knows the palette key.
std::optional<Rgba8> parseColour(const std::string& text)
{
    if (text == "transparent") return Rgba8{};
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha starts opaque, so the seven-character form leaves it at 255 and only the
    // nine-character form overwrites it.
    std::uint8_t channel[4] = {0, 0, 0, 255};
    // Walks the digit pairs at 1, 3, 5 and 7; i / 2 turns these into channels 0 to 3. "#1a1c2c"
    // gives 26, 28, 44 and the preset alpha 255.
    for (std::size_t i = 1; i < text.size(); i += 2) {
        int value = 0;
        for (char c : text.substr(i, 2)) {
            int digit = c >= '0' && c <= '9' ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        channel[i / 2] = static_cast<std::uint8_t>(value);
    }
    return Rgba8{channel[0], channel[1], channel[2], channel[3]};
}

std::string quoted(char32_t c) { return "'" + encodeUtf8(c) + "'"; }

// Holds only the file name, for messages; the palette is passed along as an argument. fail() and
// failIn() never return, so code after a check may rely on what was checked.
class Parser {
public:
    explicit Parser(const std::string& fileName) : file_(fileName) {}

    SpriteSet parse(std::string_view text)
    {
        Json root;
        try {
            // The library's parse error is turned into a ContentError, so callers have one
            // exception type to catch for bad content.
            root = Json::parse(text);
        } catch (const Json::parse_error& e) {
            fail("malformed JSON: " + std::string(e.what()));
        }
        if (!root.is_object()) fail("the file must be a JSON object with \"palette\" and \"sprites\"");
        Palette palette = parsePalette(root);
        auto sprites = root.find("sprites");
        if (sprites == root.end() || !sprites->is_object()) fail("\"sprites\" must be an object of sprites by name");
        SpriteSet set;
        for (auto& [name, def] : sprites->items()) set.emplace(name, parseSprite(name, def, palette));
        return set;
    }

private:
    [[noreturn]] void fail(const std::string& what) const { throw ContentError(file_ + ": " + what); }
    [[noreturn]] void failIn(const std::string& sprite, const std::string& what) const
    {
        fail("sprite \"" + sprite + "\": " + what);
    }

    Palette parsePalette(const Json& root) const
    {
        auto entries = root.find("palette");
        if (entries == root.end() || !entries->is_object()) fail("\"palette\" must be an object of character -> colour");
        Palette palette;
        for (auto& [key, value] : entries->items()) {
            // Length is counted in decoded characters, not bytes: a key such as "é" takes two
            // bytes in UTF-8 but is one valid palette character.
            std::vector<char32_t> chars = decodeUtf8(key);
            if (chars.size() != 1) fail("palette key \"" + key + "\" must be exactly one character");
            // A value that is not a string takes the same path as a badly written colour, and
            // dump() shows it in the message as JSON.
            std::optional<Rgba8> colour = value.is_string() ? parseColour(value.get<std::string>()) : std::nullopt;
            if (!colour) {
                fail("palette entry \"" + key + "\": bad colour " + value.dump() +
                     " (use \"transparent\", \"#rrggbb\" or \"#rrggbbaa\")");
            }
            palette.insert_or_assign(chars.front(), *colour);
        }
        return palette;
    }

    Sprite parseSprite(const std::string& name, const Json& def, const Palette& palette) const
    {
        if (!def.is_object()) failIn(name, "must be an object with \"rows\"");
        Sprite sprite;
        if (auto ppu = def.find("pixelsPerUnit"); ppu != def.end()) {
            // The test is made on the float that will be stored: 1e-50 is above zero in the file
            // but becomes 0 as a float, and worldSize() divides by this number.
            if (!ppu->is_number() || ppu->get<float>() <= 0) failIn(name, "\"pixelsPerUnit\" must be a number > 0");
            sprite.pixelsPerUnit = ppu->get<float>();
        }
        if (auto pivot = def.find("pivot"); pivot != def.end()) {
            if (!pivot->is_array() || pivot->size() != 2 || !(*pivot)[0].is_number() || !(*pivot)[1].is_number()) {
                failIn(name, "\"pivot\" must be [x, y] in fractions of the sprite's size");
            }
            sprite.pivot = {(*pivot)[0].get<float>(), (*pivot)[1].get<float>()};
        }
        auto rows = def.find("rows");
        if (rows == def.end() || !rows->is_array() || rows->empty()) {
            failIn(name, "\"rows\" must be a non-empty array of strings");
        }
        // The rows are decoded and measured before the image is made, since its width comes from
        // the first row and a row's byte length may differ from its pixel count.
        std::vector<std::vector<char32_t>> grid;
        for (std::size_t r = 0; r < rows->size(); ++r) {
            const Json& row = (*rows)[r];
            std::string where = "row " + std::to_string(r + 1);
            if (!row.is_string()) failIn(name, where + " must be a string");
            grid.push_back(decodeUtf8(row.get<std::string>()));
            if (grid.back().empty()) failIn(name, where + " is empty");
            // The first row is compared with itself and passes; each later row is held against it.
            if (grid.back().size() != grid.front().size()) {
                failIn(name, where + " has " + std::to_string(grid.back().size()) + " pixels, row 1 has " +
                                 std::to_string(grid.front().size()) + "; all rows must be the same length");
            }
        }
        sprite.image = Image(static_cast<int>(grid.front().size()), static_cast<int>(grid.size()));
        for (std::size_t r = 0; r < grid.size(); ++r) {
            for (std::size_t c = 0; c < grid[r].size(); ++c) {
                // Rows run from the top and characters from the left, so r and c serve directly as
                // the image's y and x. With the rows "..kk.." and ".kwwk.", the "w" at row 1,
                // column 2 sets pixel (2, 1), though a message would call it row 2, column 3.
                auto colour = palette.find(grid[r][c]);
                if (colour == palette.end()) {
                    failIn(name, "row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) +
                                     ": character " + quoted(grid[r][c]) + " is not in the palette");
                }
                sprite.image.setPixel(static_cast<int>(c), static_cast<int>(r), colour->second);
            }
        }
        return sprite;
    }

    std::string file_;
};

} // namespace

SpriteSet parsePixelArt(std::string_view json, const std::string& fileName) { return Parser(fileName).parse(json); }

SpriteSet loadPixelArt(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string() + ": cannot open sprite file");
    // An empty file yields empty text, which the JSON parser rejects, so it ends in a ContentError
    // as well.
    std::ostringstream text;
    text << in.rdbuf();
    return parsePixelArt(text.str(), file.string());
}

} // namespace platform
