/*
 * Loads sprites drawn as rows of characters with a colour palette, from a JSON file or from text.
 * The good file is checked down to single pixels, sizes and defaults. The broken ones must throw a
 * ContentError whose message leads an author to the file, the sprite and the place in it.
 */
#include "platform/core/ContentError.hpp"
#include "platform/render/PixelArt.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

TEST(PixelArt, LoadsSpritesWithPaletteSizeAndPivot)
{
    SpriteSet set = loadPixelArt(VESKELIN_TEST_DATA "/render/sprites.json");
    ASSERT_EQ(set.size(), 2u);
    const Sprite& heart = set.at("heart");
    EXPECT_EQ(heart.image.width(), 7);
    EXPECT_EQ(heart.image.height(), 6);
    EXPECT_EQ(heart.pixelsPerUnit, 8);
    EXPECT_EQ(heart.pivot, (Vec2{0.5f, 0}));
    // World size is pixels over pixelsPerUnit, here 7 / 8 by 6 / 8 of a unit.
    EXPECT_EQ(heart.worldSize(), (Vec2{7 / 8.0f, 6 / 8.0f}));
    EXPECT_EQ(heart.image.pixel(0, 0), (Rgba8{0, 0, 0, 0}));
    EXPECT_EQ(heart.image.pixel(1, 0), (Rgba8{0x1a, 0x1c, 0x2c, 255}));
    EXPECT_EQ(heart.image.pixel(2, 2), (Rgba8{255, 255, 255, 0xcc}));
    // Row 5 is the last of the six rows; image rows count down from the top, while the pivot {0.5,
    // 0} is at the bottom.
    EXPECT_EQ(heart.image.pixel(3, 5), (Rgba8{0x1a, 0x1c, 0x2c, 255}));

    const Sprite& dot = set.at("dot"); // defaults, and a non-ASCII palette key
    EXPECT_EQ(dot.pixelsPerUnit, 16);
    EXPECT_EQ(dot.pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(dot.image.pixel(0, 0), (Rgba8{0, 255, 0, 255}));
}

TEST(PixelArt, BadFilesNameTheFileSpriteAndPlace)
{
    struct Case {
        std::string json;
        std::vector<std::string> fragments;
    };
    const std::string pal = R"("palette": {".": "transparent", "k": "#000000"})";
    // Each of these is a whole file, wrong in its outer structure or its palette.
    const Case cases[] = {
        {R"({"palette": {}, "sprites": {)", {"malformed JSON"}},
        {"[1, 2]", {"JSON object"}},
        {R"({"sprites": {}})", {"\"palette\""}},
        {"{" + pal + "}", {"\"sprites\""}},
        {R"({"palette": {"kk": "#000000"}, "sprites": {}})", {"\"kk\"", "one character"}},
        {R"({"palette": {"k": "#00000g"}, "sprites": {}})", {"\"k\"", "bad colour", "#00000g"}},
        {R"({"palette": {"k": "#0000"}, "sprites": {}})", {"bad colour"}},
        {R"({"palette": {"k": 5}, "sprites": {}})", {"bad colour"}},
    };
    // These hold only the value of "sprites"; the loop below wraps them in a file with a valid
    // palette, so the sprite is the only thing wrong. Messages count rows and columns from 1: the
    // x in ".x." as second row is row 2, column 2.
    const Case spriteCases[] = {
        {R"({"heart": {"rows": ["kk", "k.", "kkk"]}})", {"sprite \"heart\"", "row 3", "same length"}},
        {R"({"heart": {"rows": ["k.k", ".x."]}})", {"sprite \"heart\"", "row 2, column 2", "'x'", "palette"}},
        {R"({"heart": {"rows": []}})", {"sprite \"heart\"", "\"rows\""}},
        {R"({"heart": {"pixelsPerUnit": 4}})", {"sprite \"heart\"", "\"rows\""}},
        {R"({"heart": {"rows": ["k", 3]}})", {"row 2", "string"}},
        {R"({"heart": {"rows": ["k", ""]}})", {"row 2", "empty"}},
        {R"({"heart": {"rows": ["k"], "pixelsPerUnit": 0}})", {"pixelsPerUnit"}},
        {R"({"heart": {"rows": ["k"], "pivot": [0.5]}})", {"pivot"}},
        {R"({"heart": 7})", {"sprite \"heart\""}},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (const Case& c : spriteCases) all.push_back({"{" + pal + R"(, "sprites": )" + c.json + "}", c.fragments});
    for (const Case& c : all) {
        try {
            parsePixelArt(c.json, "sprites/bad.json");
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const ContentError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("sprites/bad.json"), std::string::npos) << message;
            // Fragments are looked for one by one, so the wording around them and their order may
            // change freely.
            for (const std::string& fragment : c.fragments) {
                EXPECT_NE(message.find(fragment), std::string::npos) << "'" << fragment << "' not in: " << message;
            }
        }
    }
}

TEST(PixelArt, MissingFileIsAContentError)
{
    EXPECT_THROW(loadPixelArt("/nonexistent/sprites.json"), ContentError);
}
