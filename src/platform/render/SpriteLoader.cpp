/*
 * Collects a folder's sprite files, sorts them, then loads each and registers its sprites in the
 * world's resources. Errors are thrown as they are met, so sprites added before a bad file or a
 * duplicate name stay registered.
 */
#include "platform/render/SpriteLoader.hpp"

#include "platform/core/ContentError.hpp"
#include "platform/render/SpriteAsset.hpp"
#include "platform/scene/World.hpp"

#include <algorithm>
#include <map>
#include <vector>

namespace platform {

void loadSprites(World& world, const std::filesystem::path& folder)
{
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // A folder that cannot be opened yields an empty loop and sets error, so it is told apart from
    // an empty folder here.
    if (error) throw ContentError("sprites: cannot read the folder " + folder.string() + ": " + error.message());
    // Directory order is unspecified; sorting fixes the load order and which file a duplicate
    // error names first.
    std::sort(files.begin(), files.end());

    std::map<std::string, std::filesystem::path> definedIn;
    for (const auto& file : files) {
        for (auto& [name, sprite] : loadPixelArt(file)) {
            // emplace leaves an existing entry alone, so on a duplicate at still holds the earlier
            // file.
            auto [at, fresh] = definedIn.emplace(name, file);
            if (!fresh) {
                throw ContentError("sprites: \"" + name + "\" is defined in both " + at->second.string() + " and " +
                                   file.string());
            }
            auto asset = std::make_shared<SpriteAsset>();
            asset->name = name;
            asset->sprite = std::move(sprite);
            world.resources().add<SpriteAsset>(name, std::move(asset));
        }
    }
}

} // namespace platform
