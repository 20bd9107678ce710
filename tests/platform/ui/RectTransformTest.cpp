/*
 * Checks how anchors, pivot, offset and size turn into rectangles, and how these rectangles and
 * the objects' transforms keep each other up to date. rect() works a rectangle out when asked,
 * through the chain of parents, while transforms are brought in line when frames() runs. Tests
 * that read positions therefore call frames() after each change, and those that only read
 * rectangles need not. Rectangles are in canvas pixels with y up; toScreen() gives screen pixels
 * with y down.
 */
#include "UiFixture.hpp"

#include <functional>

using namespace platform;

namespace {

// The size is the parent's size times the anchor span, plus sizeDelta. The pivot point then lands
// on the anchor point plus anchoredPosition. For the top-right case that gives 1280 - 10 - 100 =
// 1170 and 720 - 10 - 60 = 650; for the stretched one 1280 - 40 = 1240 wide and 720 - 20 = 700
// high.
struct LayoutCase {
    const char* name;
    // Fields that a case leaves out keep their defaults: a 100x100 element with its middle at the
    // parent's centre.
    ElementDesc desc;
    // Lower left corner first, then the size.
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
    // Half of the panel's 400 px width and its full height, from the same corner.
    EXPECT_EQ(fill.get<RectTransform>()->rect(), (UiRect{{100, 50}, {200, 200}}));
    // The fill's top right corner is at (300, 250), and the badge is centred on it: 10 px less on
    // both axes.
    EXPECT_EQ(badge.get<RectTransform>()->rect(), (UiRect{{290, 240}, {20, 20}}));
}

TEST_F(RectLayout, TransformsFollowRectCentresAndKeepMovesMadeThroughThem)
{
    SceneObject& panel = element("panel", {.anchoredPosition = {100, 0}, .sizeDelta = {400, 200}});
    SceneObject& label = element("label", {.anchoredPosition = {0, 50}, .sizeDelta = {100, 40}}, &panel);
    frames();
    EXPECT_EQ(canvasObject.position(), (Vec3{640, 360, 0}));
    // The canvas centre plus the offset: 640 + 100. The label adds its own 50 to the panel's
    // height.
    EXPECT_EQ(panel.position(), (Vec3{740, 360, 0}));
    EXPECT_EQ(label.position(), (Vec3{740, 410, 0}));

    // The game moves the panel through its transform: the layout keeps the move
    // and the child goes along.
    panel.setPosition({700, 300, 0});
    frames();
    // The transform moved by (-40, -60), and the layout adds that to the old offset of (100, 0).
    // Were it not taken over, the next layout would put the panel back.
    EXPECT_EQ(panel.get<RectTransform>()->anchoredPosition, (Vec2{60, -60}));
    EXPECT_EQ(label.position(), (Vec3{700, 350, 0}));
    EXPECT_EQ(label.get<RectTransform>()->anchoredPosition, (Vec2{0, 50}));

    // And a layout change moves the transform.
    label.get<RectTransform>()->anchoredPosition = {10, 0};
    frames();
    // The panel's centre is now (700, 300), and the label's offset counts from there.
    EXPECT_EQ(label.position(), (Vec3{710, 300, 0}));
}

TEST_F(RectLayout, CanvasScalesItsReferenceResolutionToTheScreen)
{
    canvas.referenceResolution = {640, 360};
    // 1280 / 640 and 720 / 360 both give 2.
    EXPECT_FLOAT_EQ(canvas.scale(), 2);
    EXPECT_EQ(canvas.size(), (Vec2{640, 360}));
    SceneObject& corner = element("corner", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .sizeDelta = {40, 20}, .pivot = {1, 0}});
    Vec2 topLeft, size;
    canvas.toScreen(corner.get<RectTransform>()->rect(), topLeft, size);
    // In the canvas the element spans x 600 to 640 and y 0 to 20. Its top edge is 340 below the
    // canvas top, so at scale 2 the corner is at (1200, 680).
    EXPECT_EQ(topLeft, (Vec2{1200, 680}));
    EXPECT_EQ(size, (Vec2{80, 40}));
    EXPECT_EQ(ui.uiElementCentre(corner), (Vec2{1240, 700}));

    // A wider reference keeps all of it on screen: the narrower ratio wins.
    canvas.referenceResolution = {1920, 720};
    // The width ratio is 1280 / 1920, about 0.67, and the height ratio 720 / 720 = 1; the smaller
    // one is used.
    EXPECT_FLOAT_EQ(canvas.scale(), 1280.0f / 1920.0f);
}

TEST_F(RectLayout, EveryLaidOutElementSitsAtItsRectangleAfterEachChange)
{
    // The layout hands each element its parent's rectangle on the way down;
    // whatever changes above an element, it must land where its rectangle,
    // worked out from scratch, says.
    SceneObject& panel = element("panel", {.anchoredPosition = {100, 50}, .sizeDelta = {400, 200}});
    SceneObject& fill = element("fill", {.anchorMin = {0, 0}, .anchorMax = {0.5f, 1}, .sizeDelta = {0, 0}}, &panel);
    SceneObject& badge = element("badge", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .sizeDelta = {20, 20}}, &fill);
    SceneObject& group = world.createObject("group", &panel);  // no RectTransform: its children use the canvas
    element("loose", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .sizeDelta = {50, 50}, .pivot = {0, 0}}, &group);
    SceneObject& inner = element("inner", {}, &panel);
    auto& innerCanvas = inner.add<Canvas>();
    innerCanvas.referenceResolution = {640, 360};
    element("corner", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .sizeDelta = {30, 30}, .pivot = {1, 1}}, &inner);
    SceneObject& hidden = element("hidden", {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .sizeDelta = {0, 40}}, &panel);
    element("hiddenChild", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-10, -10}}, &hidden);
    hidden.setActive(false);

    struct Change {
        const char* name;
        std::function<void()> make;
    };
    // The changes add up: each starts from the layout that the ones before it left. The badge, for
    // example, joins the group after the group has moved.
    const Change changes[] = {
        {"nothing yet", [] {}},
        {"the panel moves by its anchors", [&] { panel.get<RectTransform>()->anchoredPosition = {-200, 80}; }},
        {"the panel grows", [&] { panel.get<RectTransform>()->sizeDelta = {600, 300}; }},
        {"the panel is scaled", [&] { panel.setLocalScale({0.5f, 2, 1}); }},
        {"the fill's anchors change", [&] { fill.get<RectTransform>()->anchorMax = {1, 0.5f}; }},
        {"the panel moves through its transform", [&] { panel.setPosition({300, 200, 0}); }},
        {"the group moves through its transform", [&] { group.setPosition({50, 60, 0}); }},
        {"the badge moves under the group", [&] { badge.setParent(&group); }},
        {"the inner canvas's reference changes", [&] { innerCanvas.referenceResolution = {320, 180}; }},
        {"the canvas's reference changes", [&] { canvas.referenceResolution = {640, 360}; }},
        {"a hidden element is shown after its parent changed", [&] { hidden.setActive(true); }},
    };
    for (const Change& c : changes) {
        c.make();
        frames();
        for (RectTransform* rt : canvasObject.getAllInChildren<RectTransform>()) {
            // An object's position is the centre of its rectangle whatever its pivot, as the loose
            // element with its pivot in a corner shows.
            const Vec2 at = rt->object().position().xy(), centre = rt->rect().centre();
            // Position and rectangle are reached by different sums of floats, hence the small
            // tolerance.
            EXPECT_NEAR(at.x, centre.x, 1e-3f) << c.name << ": " << rt->object().path();
            EXPECT_NEAR(at.y, centre.y, 1e-3f) << c.name << ": " << rt->object().path();
        }
    }
    // Panel, fill, badge, loose, inner, corner, hidden and hiddenChild; the group has no
    // RectTransform. Without this count the loop above could pass by checking too few.
    EXPECT_EQ(canvasObject.getAllInChildren<RectTransform>().size(), 8u) << "every element, the shown one too, was checked";
}
