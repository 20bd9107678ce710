/*
 * Runs loadSprites on small JSON files and checks what reaches the world's resources, or which
 * error comes out. The fixture creates a temporary folder for each test and removes it with its
 * contents afterwards. Each file written defines one sprite, a single red pixel, under a name the
 * test picks.
 */
#include "support/TempDir.hpp"
#include "support/TestWorld.hpp"

#include "platform/core/ContentError.hpp"
#include "platform/render/SpriteAsset.hpp"
#include "platform/render/SpriteLoader.hpp"

#include <filesystem>
#include <fstream>

using namespace platform;
using testing_support::WorldTest;

namespace {

class SpriteLoaderTest : public WorldTest {
protected:
    SpriteLoaderTest() { std::filesystem::create_directories(folder); }
    ~SpriteLoaderTest() override { std::filesystem::remove_all(folder); }
    // The name goes into the JSON unescaped, so it must hold no quotes or backslashes. The
    // temporary stream closes at the end of the statement, so the file is complete before it is
    // loaded.
    void write(const char* name, const char* sprite)
    {
        std::ofstream(folder / name) << R"({"palette": {"x": "#ff0000"}, "sprites": {")" << sprite
                                     << R"(": {"rows": ["x"]}}})";
    }
    std::filesystem::path folder = testing_support::tempDir("veskelin_sprites");
};

TEST_F(SpriteLoaderTest, LoadsEveryFileAsNamedSprites)
{
    write("a.json", "one");
    write("b.json", "two");
    loadSprites(world, folder);
    ASSERT_TRUE(world.resources().find<SpriteAsset>("two"));
    EXPECT_EQ(world.resources().find<SpriteAsset>("one")->sprite.image.width(), 1);
}

TEST_F(SpriteLoaderTest, ANameInTwoFilesNamesBothFiles)
{
    write("a.json", "same");
    write("b.json", "same");
    try {
        loadSprites(world, folder);
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("a.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("b.json"), std::string::npos) << e.what();
    }
}

TEST_F(SpriteLoaderTest, AMissingFolderIsAContentError)
{
    EXPECT_THROW(loadSprites(world, folder / "absent"), ContentError);
}

} // namespace
