#pragma once
// Where the game's assets (scenes, sprites, sounds, tunes, texts) are found, in
// this order: beside the program as installed (<prefix>/share/veskelin for
// <prefix>/bin/veskelin), then $VESKELIN_ASSETS, then the assets folder of the
// source tree the program was built from. A folder counts when it holds scenes/.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct AssetsPlace {
    std::filesystem::path folder; // empty: this place is not known (no variable set)
    std::string why;              // as a person reads it: "beside the program", "VESKELIN_ASSETS"
};

// The places of this program, in the order they are tried.
std::vector<AssetsPlace> assetsPlaces();

struct AssetsSearch {
    std::optional<std::filesystem::path> found;
    std::vector<AssetsPlace> looked;

    // One line naming the places looked and what to do about it.
    std::string missingMessage() const;
};

AssetsSearch findAssets(const std::vector<AssetsPlace>& places = assetsPlaces());

} // namespace platform
