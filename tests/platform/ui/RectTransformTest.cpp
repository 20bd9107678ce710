#include "UiFixture.hpp"

using namespace platform;

namespace {

struct LayoutCase {
    const char* name;
    ElementDesc desc;
    UiRect expected;
};

// Canvas 1280x720, y up.
const LayoutCase kLayouts[] = {
    {"centred", {}, {{590, 310}, {100, 100}}},
    {"offset", {.anchoredPosition = {20, -30}, .sizeDelta = {200, 50}}, {{560, 305}, {200, 50}}},
    {"bottom-left corner pivot", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .sizeDelta = {80, 40}, .pivot = {0, 0}},
     {{0, 0}, {80, 40}}},
    {"top-right, pivot top-right", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .anchoredPosition = {-10, -10}, .sizeDelta = {100, 60}, .pivot = {1, 1}},
     {{1170, 650}, {100, 60}}},
    {"stretched with margins", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-40, -20}}, {{20, 10}, {1240, 700}}},
    {"top strip", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .sizeDelta = {0, 100}, .pivot = {0.5f, 1}},
     {{0, 620}, {1280, 100}}},
};

} // namespace

using RectLayout = UiTest;

TEST_F(RectLayout, AnchorsPivotAndSizeInCanvasPixels)
{
    for (const LayoutCase& c : kLayouts) {
        SceneObject& o = element(c.name, c.desc);
        UiRect r = o.get<RectTransform>()->rect();
        EXPECT_EQ(r, c.expected) << c.name << ": got " << r.min.x << "," << r.min.y << " " << r.size.x << "x" << r.size.y;
    }
}

TEST_F(RectLayout, NestedElementsFollowTheirParentsRectangle)
{
    SceneObject& panel = element("panel", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .sizeDelta = {400, 200}, .pivot = {0, 0}});
    panel.get<RectTransform>()->anchoredPosition = {100, 50};
    SceneObject& fill = element("fill", {.anchorMin = {0, 0}, .anchorMax = {0.5f, 1}, .sizeDelta = {0, 0}, .pivot = {0, 0}}, &panel);
    SceneObject& badge = element("badge", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .sizeDelta = {20, 20}}, &fill);
    EXPECT_EQ(fill.get<RectTransform>()->rect(), (UiRect{{100, 50}, {200, 200}}));
    EXPECT_EQ(badge.get<RectTransform>()->rect(), (UiRect{{290, 240}, {20, 20}}));
}

TEST_F(RectLayout, TransformsFollowRectCentresAndKeepMovesMadeThroughThem)
{
    SceneObject& panel = element("panel", {.anchoredPosition = {100, 0}, .sizeDelta = {400, 200}});
    SceneObject& label = element("label", {.anchoredPosition = {0, 50}, .sizeDelta = {100, 40}}, &panel);
    frames();
    EXPECT_EQ(canvasObject.position(), (Vec3{640, 360, 0}));
    EXPECT_EQ(panel.position(), (Vec3{740, 360, 0}));
    EXPECT_EQ(label.position(), (Vec3{740, 410, 0}));

    // The game moves the panel through its transform: the layout keeps the move
    // and the child goes along.
    panel.setPosition({700, 300, 0});
    frames();
    EXPECT_EQ(panel.get<RectTransform>()->anchoredPosition, (Vec2{60, -60}));
    EXPECT_EQ(label.position(), (Vec3{700, 350, 0}));
    EXPECT_EQ(label.get<RectTransform>()->anchoredPosition, (Vec2{0, 50}));

    // And a layout change moves the transform.
    label.get<RectTransform>()->anchoredPosition = {10, 0};
    frames();
    EXPECT_EQ(label.position(), (Vec3{710, 300, 0}));
}

TEST_F(RectLayout, CanvasScalesItsReferenceResolutionToTheScreen)
{
    canvas.referenceResolution = {640, 360};
    EXPECT_FLOAT_EQ(canvas.scale(), 2);
    EXPECT_EQ(canvas.size(), (Vec2{640, 360}));
    SceneObject& corner = element("corner", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .sizeDelta = {40, 20}, .pivot = {1, 0}});
    Vec2 topLeft, size;
    canvas.toScreen(corner.get<RectTransform>()->rect(), topLeft, size);
    EXPECT_EQ(topLeft, (Vec2{1200, 680}));
    EXPECT_EQ(size, (Vec2{80, 40}));
    EXPECT_EQ(ui.uiElementCentre(corner), (Vec2{1240, 700}));

    // A wider reference keeps all of it on screen: the narrower ratio wins.
    canvas.referenceResolution = {1920, 720};
    EXPECT_FLOAT_EQ(canvas.scale(), 1280.0f / 1920.0f);
}
