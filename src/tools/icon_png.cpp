// Writes the game's pixel-art icon as a PNG of one size, at build time, for the
// desktop's icon theme:  veskelin_icon_png SPRITE_FILE SPRITE SIZE OUT.png
// SIZE must be a whole multiple of the sprite's size, so that every pixel of
// the art stays a crisp square.

#include "platform/render/ImageFile.hpp"
#include "platform/render/ImageScale.hpp"
#include "platform/render/PixelArt.hpp"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: veskelin_icon_png SPRITE_FILE SPRITE SIZE OUT.png\n";
        return 2;
    }
    try {
        const platform::SpriteSet sprites = platform::loadPixelArt(argv[1]);
        const auto sprite = sprites.find(std::string(argv[2]));
        if (sprite == sprites.end()) throw std::runtime_error(std::string(argv[1]) + " has no sprite \"" + argv[2] + "\"");
        const platform::Image& art = sprite->second.image;
        const int size = std::stoi(argv[3]);
        if (art.width() != art.height() || size < art.width() || size % art.width() != 0) {
            throw std::runtime_error("the icon is " + std::to_string(art.width()) + "x" + std::to_string(art.height()) +
                                     "; a square icon of " + std::to_string(size) + " px needs a square multiple of it");
        }
        platform::savePng(platform::scaleNearest(art, size / art.width()), argv[4]);
    } catch (const std::exception& e) {
        std::cerr << "veskelin_icon_png: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
