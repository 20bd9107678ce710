/*
 * Goes through the candidate folders in order and keeps the first that holds a scenes folder.
 * findAssets() also returns the list it was given, so that missingMessage() can name each place
 * when none matched.
 */
#include "platform/app/AssetsLocation.hpp"

#include <cstdlib>

namespace platform {

namespace {
namespace fs = std::filesystem;

bool holdsAssets(const fs::path& folder)
{
    // With an error code, a folder that cannot be examined counts as no match instead of throwing.
    std::error_code ignored;
    return !folder.empty() && fs::is_directory(folder / "scenes", ignored);
}

fs::path besideProgram()
{
    // When the link cannot be read the path stays empty, and holdsAssets() turns an empty folder
    // down.
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return (program.parent_path() / VESKELIN_ASSETS_FROM_PROGRAM).lexically_normal();
}
} // namespace

std::vector<AssetsPlace> assetsPlaces()
{
    const char* variable = std::getenv("VESKELIN_ASSETS");
    return {{besideProgram(), "beside the program"},
            {variable ? fs::path(variable) : fs::path(), "VESKELIN_ASSETS"},
            {VESKELIN_SOURCE_ASSETS, "the source tree"}};
}

std::string AssetsSearch::missingMessage() const
{
    std::string places;
    // An empty folder is shown by its reason alone, as in "VESKELIN_ASSETS (not set)".
    for (const auto& place : looked) {
        places += places.empty() ? "" : ", ";
        places += place.folder.empty() ? place.why + " (not set)" : place.folder.string() + " (" + place.why + ")";
    }
    return "cannot find the game's assets; looked in " + places +
           ". Reinstall the game, or set VESKELIN_ASSETS to its assets folder.";
}

AssetsSearch findAssets(const std::vector<AssetsPlace>& places)
{
    AssetsSearch search;
    search.looked = places;
    for (const auto& place : places) {
        if (holdsAssets(place.folder)) {
            search.found = place.folder;
            break;
        }
    }
    return search;
}

} // namespace platform
