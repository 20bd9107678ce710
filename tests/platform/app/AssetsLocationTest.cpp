/*
 * Tests the search for the assets folder. The fixture builds real folders, with and without
 * scenes, for findAssets to examine in the order given. A separate test checks the list that
 * assetsPlaces offers for that search.
 */
#include "platform/app/AssetsLocation.hpp"
#include "platform/app/AppOptions.hpp"

#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using namespace platform;

namespace {
class AssetsLocationTest : public ::testing::Test {
protected:
    fs::path dir = testing_support::tempDir("veskelin-assets-location");
    AssetsLocationTest()
    {
        // Clears what an interrupted earlier run may have left, since a stray scenes folder would
        // change the result.
        fs::remove_all(dir);
        for (const char* folder : {"installed/scenes", "variable/scenes", "empty"}) fs::create_directories(dir / folder);
    }
    ~AssetsLocationTest() override { fs::remove_all(dir); }
};
} // namespace

TEST_F(AssetsLocationTest, TheFirstPlaceHoldingScenesWins)
{
    struct Case {
        std::vector<AssetsPlace> places;
        fs::path found;
    };
    // A place is passed over when its folder doesn't exist, lacks scenes or has an empty path. In
    // the last row the first two fail this way, so the third is found.
    const Case cases[] = {
        {{{dir / "installed", "beside the program"}, {dir / "variable", "VESKELIN_ASSETS"}}, dir / "installed"},
        {{{dir / "nowhere", "beside the program"}, {dir / "variable", "VESKELIN_ASSETS"}}, dir / "variable"},
        {{{dir / "empty", "beside the program"}, {"", "VESKELIN_ASSETS"}, {dir / "installed", "the source tree"}}, dir / "installed"},
    };
    for (const auto& c : cases) {
        const AssetsSearch search = findAssets(c.places);
        ASSERT_TRUE(search.found);
        EXPECT_EQ(*search.found, c.found);
    }
}

TEST_F(AssetsLocationTest, MissingAssetsNameEveryPlaceLookedInOneLine)
{
    // An empty path is reported as "not set", while the other two are listed by path.
    const AssetsSearch search = findAssets({{dir / "empty", "beside the program"}, {"", "VESKELIN_ASSETS"}, {dir / "gone", "the source tree"}});
    EXPECT_FALSE(search.found);
    EXPECT_EQ(search.missingMessage(),
              "cannot find the game's assets; looked in " + (dir / "empty").string() + " (beside the program), VESKELIN_ASSETS (not set), " +
                  (dir / "gone").string() + " (the source tree). Reinstall the game, or set VESKELIN_ASSETS to its assets folder.");
}

TEST(AssetsPlaces, ProgramFirstThenTheVariableThenTheSourceTree)
{
    setenv("VESKELIN_ASSETS", "/opt/assets", 1);
    const auto places = assetsPlaces();
    // Removed before the assertions, so a failure can't leave it set for other tests.
    unsetenv("VESKELIN_ASSETS");
    ASSERT_EQ(places.size(), 3u);
    // On Linux this link points to the running program, so the expected folder doesn't depend on
    // the working directory.
    EXPECT_EQ(places[0].folder, (fs::read_symlink("/proc/self/exe").parent_path() / VESKELIN_ASSETS_FROM_PROGRAM).lexically_normal());
    EXPECT_EQ(places[1].folder, "/opt/assets");
    EXPECT_EQ(places[2].folder, VESKELIN_SOURCE_ASSETS);
}
