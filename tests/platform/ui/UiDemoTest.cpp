// Not a check: draws a menu-like canvas with texts in the three languages,
// images, a fill bar and a button into build/ui_demo.png for a look by eye.

#include "UiDrawing.hpp"
#include "UiFixture.hpp"

#include "platform/render/ImageFile.hpp"
#include "platform/render/PixelArt.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/LocalizedText.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiImage.hpp"

#include <filesystem>
#include <memory>

using namespace platform;

using UiDemo = UiTest;

// Elements are made back to front, since what comes later in the hierarchy is drawn on top:
// background, top bar and title, then the three cards, the button and the wrapped text. Everything
// is drawn once, at the end.
TEST_F(UiDemo, SavesAPictureToLookAt)
{
    UiDrawing drawing;
    Localization localization(world);
    world.addSubsystem(localization);
    localization.load(VESKELIN_SOURCE_ASSETS "/texts");
    // One asset serves all six hearts. UiDrawing stores the texture in the asset when it is first
    // drawn, so the pixels are uploaded once.
    auto heart = std::make_shared<SpriteAsset>();
    heart->name = "heart";
    heart->sprite = loadPixelArt(VESKELIN_TEST_DATA "/render/sprites.json").at("heart");

    auto image = [&](const char* name, ElementDesc desc, Color color, SceneObject* parent = nullptr) -> UiImage& {
        auto& i = element(name, desc, parent).add<UiImage>();
        i.color = color;
        return i;
    };
    // The key may be a "^" entry or ready text: the cards pass strings that resolve() has already
    // looked up, and the wrapped box passes its words as they are.
    auto text = [&](const char* name, ElementDesc desc, const std::string& key, int size, SceneObject* parent = nullptr) -> Text& {
        SceneObject& o = element(name, desc, parent);
        auto& t = o.add<Text>();
        t.fontSize = size;
        t.alignment = TextAlign::Center;
        t.verticalAlignment = TextVerticalAlign::Middle;
        o.add<Outline>().width = 3;
        auto& l = o.add<LocalizedText>();
        l.key = key;
        l.refresh();
        return t;
    };

    image("background", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}, {0.12f, 0.14f, 0.22f, 1});
    image("topBar", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .sizeDelta = {0, 90}, .pivot = {0.5f, 1}}, {0.2f, 0.3f, 0.5f, 1});
    text("title", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .sizeDelta = {0, 90}, .pivot = {0.5f, 1}}, "^title", 56)
        .color = {1, 0.9f, 0.4f, 1};

    // Each card keeps its language's texts as plain text; the localised title
    // and button follow the language set last.
    const char* languages[] = {"en", "ko", "ja"};
    for (int i = 0; i < 3; ++i) {
        localization.setLanguage(languages[i]);
        // Card centres fall at -400, 0 and 400. At 360 px wide they leave gaps of 40 px, and the
        // outer edges, at -580 and 580, stay 60 px clear of the canvas sides.
        float x = -400.0f + i * 400;
        SceneObject& card = element((std::string("card_") + languages[i]).c_str(), {.anchoredPosition = {x, 60}, .sizeDelta = {360, 300}});
        card.add<UiImage>().color = {0.25f, 0.27f, 0.38f, 1};
        text("score", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .sizeDelta = {0, 60}, .pivot = {0.5f, 1}}, localization.resolve("^score"), 36, &card);
        text("best", {.anchoredPosition = {0, 30}, .sizeDelta = {340, 50}}, localization.resolve("^best"), 30, &card).color = {0.6f, 0.9f, 1, 1};
        auto& h = image("heart", {.anchoredPosition = {-60, -50}, .sizeDelta = {96, 96}}, {1, 1, 1, 1}, &card);
        h.setSprite({"heart", heart});
        auto& half = image("halfHeart", {.anchoredPosition = {60, -50}, .sizeDelta = {96, 96}}, {1, 1, 1, 1}, &card);
        half.setSprite({"heart", heart});
        half.fillAmount = 0.5f;
        image("barBack", {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .anchoredPosition = {0, 20}, .sizeDelta = {-40, 16}}, {0.1f, 0.1f, 0.1f, 1}, &card);
        // The fill has the same rectangle as the bar behind it and is made after it, so it covers
        // that bar from the left: 0.3, 0.6 and 0.9 of the width for the three cards.
        image("barFill", {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .anchoredPosition = {0, 20}, .sizeDelta = {-40, 16}}, {0.3f, 0.9f, 0.4f, 1}, &card)
            .fillAmount = 0.3f + 0.3f * i;
    }

    SceneObject& button = element("start", {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .anchoredPosition = {0, 110}, .sizeDelta = {320, 90}});
    button.add<UiImage>().color = {0.9f, 0.45f, 0.2f, 1};
    button.add<UiButton>();
    text("label", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}, "^start", 44, &button);
    // Anchor and pivot are both the bottom right corner, so the offset {-20, 20} keeps the box 20
    // px from the right and bottom edges.
    Text& wrapped = text("wrapped", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .anchoredPosition = {-20, 20}, .sizeDelta = {300, 130}, .pivot = {1, 0}},
         "Stage 스테이지 ステージ: a wrapped, right-aligned text box", 22);
    wrapped.wrap = true;
    wrapped.alignment = TextAlign::Right;

    // Set after the loop, which ended on "ja", so title and button show in Korean while the cards
    // keep their three languages.
    localization.setLanguage("ko");
    Image frame = drawing.draw(canvas);
    std::filesystem::path out = std::filesystem::path(VESKELIN_BINARY).parent_path() / "ui_demo.png";
    savePng(frame, out);
    EXPECT_TRUE(std::filesystem::exists(out));
    // localization is local to the test while the world belongs to the fixture, so it has to leave
    // the world before it is destroyed.
    world.removeSubsystem(localization);
}
