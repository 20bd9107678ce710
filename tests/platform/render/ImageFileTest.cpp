/*
 * Writes images as PNG files into a scratch folder and reads them back. The checks cover the
 * pixels with their alpha, the path in the error messages, and what is left on disk beside or
 * behind the written name. Saving and loading report failure by throwing, so the failure cases
 * catch the exception and look at its text.
 */
#include "support/TempDir.hpp"
#include "platform/core/ContentError.hpp"
#include "platform/render/ImageFile.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace platform;
namespace fs = std::filesystem;

namespace {
// Makes the folder if needed but does not empty it, so a test that depends on a name being free
// has to remove it first. Folders inside name are not made.
fs::path scratch(const char* name)
{
    fs::path dir = testing_support::tempDir("veskelin_image_test");
    fs::create_directories(dir);
    return dir / name;
}
} // namespace

TEST(ImageFile, PngRoundTripKeepsEveryChannel)
{
    Image image(3, 2);
    image.setPixel(0, 0, {255, 0, 0, 255});
    image.setPixel(1, 0, {0, 255, 0, 128});
    image.setPixel(2, 1, {10, 20, 30, 40});
    fs::path file = scratch("round.png");
    savePng(image, file);
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        EXPECT_EQ(entry.path().filename().string().find("round.png."), std::string::npos) << "a temporary file is left";
    }
    Image back = loadPng(file);
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) EXPECT_EQ(back.pixel(x, y), image.pixel(x, y)) << x << "," << y;
    }
}

TEST(ImageFile, FailuresNameThePath)
{
    Image image(1, 1);
    // Only the scratch folder itself exists, so the parent of this path is missing.
    fs::path missingDir = scratch("no/such/dir/shot.png");
    try {
        savePng(image, missingDir);
        ADD_FAILURE() << "write into a missing folder reported success";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(missingDir.string()), std::string::npos) << e.what();
    }

    fs::path garbage = scratch("garbage.png");
    // The unnamed stream closes at the end of the statement, so the text is in the file before
    // loadPng opens it.
    std::ofstream(garbage) << "not a picture";
    try {
        loadPng(garbage);
        ADD_FAILURE() << "garbage decoded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find(garbage.string()), std::string::npos) << e.what();
    }
}

// Links planted in the data folder, under the picture's name or under the
// name the old writer used for its temporary file, are never written through.
TEST(ImageFile, APlantedLinkIsNeverFollowed)
{
    const fs::path victim = scratch("victim.txt");
    const fs::path file = scratch("sS.png");
    for (const fs::path& link : {file, fs::path(file.string() + ".tmp")}) {
        // Both names are cleared because the previous pass leaves a picture under the first, and
        // create_symlink fails on a name that exists. Removing a link leaves its target alone.
        fs::remove(file);
        fs::remove(file.string() + ".tmp");
        std::ofstream(victim) << "keep me";
        fs::create_symlink(victim, link);
        savePng(Image(2, 2), file);
        std::ifstream in(victim);
        std::string kept;
        std::getline(in, kept);
        EXPECT_EQ(kept, "keep me") << link;
        EXPECT_FALSE(fs::is_symlink(file)) << "the picture replaces a link, it does not write through it";
        EXPECT_EQ(loadPng(file).width(), 2);
    }
}
