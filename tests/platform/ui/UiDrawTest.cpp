/*
 * Checks what texts and images paint by counting pixels in frames drawn without a window. Each
 * test puts elements on the fixture's canvas, has UiDrawing lay out and draw it, and compares the
 * count of non-black pixels with the element's screen rectangle from bounds(); the stacking test
 * reads single pixels instead. The counts hold because the background is black, so a black element
 * would count as nothing. Text tests skip themselves where no fonts are found.
 */
#include "UiDrawing.hpp"
#include "UiFixture.hpp"

#include "platform/render/Letterbox.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiImage.hpp"

#include <memory>

using namespace platform;

namespace {

class UiDraw : public UiTest {
protected:
    UiDrawing drawing;

    // The element's screen rectangle as pixel bounds.
    PixelRect bounds(SceneObject& o)
    {
        Vec2 topLeft, size;
        canvas.toScreen(o.get<RectTransform>()->rect(), topLeft, size);
        // The casts cut off fractions, so elements should sit on whole pixels: 400x40 at the
        // centre gives x 440, y 340 exactly.
        return {int(topLeft.x), int(topLeft.y), int(size.x), int(size.y)};
    }
    // Reads every pixel of r without clipping, so r must lie within the frame.
    int paintedInside(const Image& frame, const PixelRect& r) { return paintedPixels(frame, r.x, r.y, r.x + r.w, r.y + r.h); }
    int paintedOutside(const Image& frame, const PixelRect& r)
    {
        return paintedPixels(frame, 0, 0, kLogicalWidth, kLogicalHeight) - paintedInside(frame, r);
    }
};

} // namespace

TEST_F(UiDraw, HangulAndKanaShowGlyphsInsideTheirRect)
{
    if (!drawing.text.hasFonts()) GTEST_SKIP() << "no fonts on this machine";
    struct Case {
        const char* text;
        TextAlign align;
        TextVerticalAlign vertical;
    };
    const Case cases[] = {
        {"점수 스테이지", TextAlign::Left, TextVerticalAlign::Top},
        {"スコア ステージ", TextAlign::Center, TextVerticalAlign::Middle},
        {"다시 하기 リトライ", TextAlign::Right, TextVerticalAlign::Bottom},
    };
    // On screen the label spans x 190 to 690 and y 200 to 320, well inside the frame, so glyphs
    // that ran over any side would be counted as outside.
    SceneObject& o = element("label", {.anchoredPosition = {-200, 100}, .sizeDelta = {500, 120}});
    auto& text = o.add<Text>();
    text.fontSize = 40;
    o.add<Outline>().width = 2;
    for (const Case& c : cases) {
        text.setText(c.text);
        text.alignment = c.align;
        text.verticalAlignment = c.vertical;
        Image frame = drawing.draw(canvas);
        EXPECT_GT(paintedInside(frame, bounds(o)), 300) << c.text;
        EXPECT_EQ(paintedOutside(frame, bounds(o)), 0) << c.text;
    }
}

TEST_F(UiDraw, AlignmentsPlaceTheTextInItsRect)
{
    if (!drawing.text.hasFonts()) GTEST_SKIP() << "no fonts on this machine";
    // 900x300 splits into nine cells of 300x100 with no remainder. The middle case counts x 490 to
    // 790 and y 310 to 410.
    SceneObject& o = element("label", {.sizeDelta = {900, 300}});
    auto& text = o.add<Text>();
    text.setText("Score");
    text.fontSize = 40;
    PixelRect r = bounds(o);
    struct Case {
        TextAlign align;
        TextVerticalAlign vertical;
        int column, row; // the third of the rect the glyphs must be in
    };
    const Case cases[] = {{TextAlign::Left, TextVerticalAlign::Top, 0, 0},
                          {TextAlign::Center, TextVerticalAlign::Middle, 1, 1},
                          {TextAlign::Right, TextVerticalAlign::Bottom, 2, 2}};
    for (const Case& c : cases) {
        text.alignment = c.align;
        text.verticalAlignment = c.vertical;
        Image frame = drawing.draw(canvas);
        int x0 = r.x + c.column * r.w / 3, y0 = r.y + c.row * r.h / 3;
        int inCell = paintedPixels(frame, x0, y0, x0 + r.w / 3, y0 + r.h / 3);
        EXPECT_GT(inCell, 0);
        // Equal counts mean no glyph pixel lies in another cell, which also fails if a changed
        // alignment leaves the text where it was.
        EXPECT_EQ(inCell, paintedInside(frame, r)) << "column " << c.column << ", row " << c.row;
    }
}

TEST_F(UiDraw, FillAmountCropsFromTheRight)
{
    auto sprite = std::make_shared<SpriteAsset>();
    sprite->name = "bar";
    sprite->sprite.image = Image(8, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 8; ++x) sprite->sprite.image.setPixel(x, y, {255, 255, 255, 255});
    }
    SceneObject& o = element("bar", {.sizeDelta = {400, 40}});
    auto& image = o.add<UiImage>();
    PixelRect r = bounds(o);
    for (bool withSprite : {false, true}) {
        image.setSprite(withSprite ? Asset<SpriteAsset>{"bar", sprite} : Asset<SpriteAsset>{});
        for (float fill : {1.0f, 0.25f, 0.0f}) {
            image.fillAmount = fill;
            Image frame = drawing.draw(canvas);
            // At 0.25 this is 100 columns of 40 px, so 4000 painted pixels; at 0 nothing may be
            // painted. The chosen fills are exact in binary, so the cast loses nothing.
            int shown = int(400 * fill);
            EXPECT_EQ(paintedPixels(frame, r.x, r.y, r.x + shown, r.y + r.h), shown * r.h) << fill << " " << withSprite;
            EXPECT_EQ(paintedPixels(frame, r.x + shown, 0, kLogicalWidth, kLogicalHeight), 0) << fill << " " << withSprite;
        }
    }
}

TEST_F(UiDraw, LaterInTheHierarchyDrawsOnTopAndInactiveNotAtAll)
{
    SceneObject& back = element("back", {.sizeDelta = {200, 200}});
    back.add<UiImage>().color = {1, 0, 0, 1};
    SceneObject& front = element("front", {.sizeDelta = {100, 100}});
    front.add<UiImage>().color = {0, 0, 1, 1};
    Image frame = drawing.draw(canvas);
    EXPECT_EQ(frame.pixel(640, 360), (Rgba8{0, 0, 255, 255}));
    // 80 px left of the centre: within the back's half width of 100 but beyond the front's 50.
    EXPECT_EQ(frame.pixel(560, 360), (Rgba8{255, 0, 0, 255}));
    front.setActive(false);
    frame = drawing.draw(canvas);
    EXPECT_EQ(frame.pixel(640, 360), (Rgba8{255, 0, 0, 255}));
}
