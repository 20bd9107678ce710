#pragma once
// Sprites written as text. A sprite file (assets/sprites/*.json) is one JSON object:
//
//   {
//     "palette": {".": "transparent", "k": "#1a1c2c", "w": "#ffffffcc"},
//     "sprites": {
//       "heart": {"pixelsPerUnit": 16, "pivot": [0.5, 0.5],
//                 "rows": ["..kk..", ".kwwk.", "..kk.."]}
//     }
//   }
//
// palette   maps one character (any single Unicode character except none) to a colour:
//           "transparent", "#rrggbb" (opaque) or "#rrggbbaa" (hex digits, either case).
// sprites   maps a sprite name to its definition:
//   rows           required, non-empty; the picture from top to bottom, one character
//                  per pixel, every row the same length, every character in the palette.
//   pixelsPerUnit  optional, default 16, > 0: how many pixels make one world unit.
//   pivot          optional, default [0.5, 0.5]: the point the sprite is placed by,
//                  as fractions of its size, x from the left, y from the bottom
//                  (world y points up).
//
// Every mistake throws ContentError naming the file, the sprite and, for rows, the
// 1-based row and column.

#include "platform/math/Vec.hpp"
#include "platform/render/Image.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

struct Sprite {
    Image image;
    float pixelsPerUnit = 16;
    Vec2 pivot{0.5f, 0.5f};

    // Size in world units.
    Vec2 worldSize() const
    {
        return {image.width() / pixelsPerUnit, image.height() / pixelsPerUnit};
    }
};

using SpriteSet = std::map<std::string, Sprite, std::less<>>;

// json is the file's text; fileName is only used in error messages.
SpriteSet parsePixelArt(std::string_view json, const std::string& fileName);

// Reads and parses a sprite file; an unreadable file is a ContentError too.
SpriteSet loadPixelArt(const std::filesystem::path& file);

} // namespace platform
