// The layout check: every panel of the UI template opened in each language,
// its laid-out rectangles judged as a player sees them. No text overflows its
// rectangle or its panel or leaves the screen; no two visible texts overlap or
// say the same thing; no button is covered by another element that takes its
// presses; the panels that hide the game are opaque.

#include "UiTemplateFixture.hpp"

#include "platform/render/TextLayout.hpp"
#include "platform/render/TextRenderer.hpp"
#include "platform/services/LocalGameServices.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/LocalizedText.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/UiImage.hpp"
#include "ui/buttonX.hpp"
#include "world/CountedText.hpp"
#include "world/Score.hpp"
#include "world/SceneText.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace platform;

namespace {

// A screen of the game: the panels shown over the template's starting state
// and those hidden, and the elements that must hide the game behind them.
struct Screen {
    const char* name;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
    std::vector<const char*> opaque;
    // Texts the game picks when it opens the screen: element path and key.
    std::vector<std::pair<const char*, const char*>> keys = {};
    // What the game does once the screen is open, before it is judged.
    void (*then)(World&) = nullptr;
};

// The in-game HUD, as a run shows it.
const std::vector<const char*> runHud{"Canvas/stage", "Canvas/pauseBts/pause", "Canvas/ButtonShare"};

std::vector<const char*> with(std::vector<const char*> a, const std::vector<const char*>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::string list = "Canvas/title/miniminiScroll View/";

const Screen screens[] = {
    {"title", {}, {}, {}},
    {"story", {"Canvas/story_full"}, {"Canvas/title"}, {"Canvas/story_full/stfBg"}},
    {"shop", {"Canvas/title/item"}, {}, {}},
    {"buy", {"Canvas/title/item", "Canvas/title/miniminiScroll View/ccbt", "Canvas/title/miniminiScroll View/buyok"}, {}, {}},
    {"bought",
     {"Canvas/title/item", "Canvas/title/miniminiScroll View/ccbt", "Canvas/title/miniminiScroll View/ccbt/alreadyGi"},
     {"Canvas/title/miniminiScroll View/ccbt/ask"},
     {}},
    {"volume", {"Canvas/volume"}, {}, {}},
    {"rate me", {"Canvas/rateme"}, {}, {}},
    {"links", {"Canvas/title/promo"}, {}, {}}, // the panel picks one of its links
    {"update", {"Canvas/title/updatenewv", "Canvas/title/checkYo"}, {}, {}},
    {"are you sure", {"Canvas/aySure"}, {}, {}},
    {"leave the run", with(runHud, {"Canvas/aySure"}), {"Canvas/title"}, {}, {{"Canvas/aySure/box/message", "^sure_leave"}}},
    {"share", {"Canvas/ButtonSsImg"}, {}, {}},
    {"run", runHud, {"Canvas/title"}, {}},
    {"paused", with(runHud, {"Canvas/pauseBts/pusBt"}), {"Canvas/title"}, {}},
    {"result", with(runHud, {"Canvas/result", "Canvas/fieldUi/miniWho"}), {"Canvas/title"}, {}},
    {"stage clear", with(runHud, {"Canvas/clr", "Canvas/eftxts/banga"}), {"Canvas/title"}, {}},
    {"sure over result", with(runHud, {"Canvas/result", "Canvas/aySure"}), {"Canvas/title"}, {}},
    {"award", with(runHud, {"Canvas/extra"}), {"Canvas/title"}, {}},
    {"ending", {"Canvas/ending/ending1"}, {"Canvas/title"}, {}},
    {"the end", {"Canvas/ending/ending2"}, {"Canvas/title"}, {}},
    {"the end, congratulated", {"Canvas/ending/ending2"}, {"Canvas/title"}, {}, {},
     [](World& w) { w.findPath("Canvas/ending/ending2")->get<buttonX>()->veskEndCong(); }},
};

std::string describe(const UiRect& r)
{
    auto n = [](float v) { return std::to_string(int(std::lround(v))); };
    return "(" + n(r.min.x) + ", " + n(r.min.y) + ")-(" + n(r.max().x) + ", " + n(r.max().y) + ")";
}

// The pixels of the panel sprite's frame on each side, before its inside.
constexpr int panelFrame = 4;

bool overlaps(const UiRect& a, const UiRect& b)
{
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

bool inside(const UiRect& inner, const UiRect& outer, Vec2 slack)
{
    return inner.min.x >= outer.min.x - slack.x && inner.min.y >= outer.min.y - slack.y &&
           inner.max().x <= outer.max().x + slack.x && inner.max().y <= outer.max().y + slack.y;
}

bool isNumber(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

UiRect inset(const UiRect& r, float by) { return {r.min + Vec2{by, by}, r.size - Vec2{2 * by, 2 * by}}; }

bool isDescendant(const SceneObject* object, const SceneObject& of)
{
    for (; object; object = object->parent()) {
        if (object == &of) return true;
    }
    return false;
}

// A sprite whose every pixel is opaque (or none: a solid rectangle).
bool opaqueSprite(const UiImage& image)
{
    if (!image.spriteAsset) return true;
    const Image& pixels = image.spriteAsset->sprite.image;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (pixels.pixel(x, y).a < 255) return false;
        }
    }
    return true;
}

struct ShownText {
    std::string name;
    std::string path;
    std::string text;
    UiRect ink;  // where its glyphs are
    UiRect rect; // its own rectangle
    float slack; // how far a line's leading may reach past the rectangle
    std::optional<UiRect> panel;
    std::size_t order;
};

struct ShownImage {
    const UiImage* image;
    UiRect rect;
    std::size_t order;

    // Whether nothing under `area` can be read through it: its colour nearly
    // opaque and every sprite pixel stretched over that area opaque.
    bool hides(const UiRect& area) const
    {
        if (image->color.a < 0.85f || !inside(area, rect, {0, 0})) return false;
        if (!image->spriteAsset) return true;
        const Image& pixels = image->spriteAsset->sprite.image;
        const auto column = [&](float x) { return int((x - rect.min.x) / rect.size.x * float(pixels.width())); };
        const auto row = [&](float y) { return int((rect.max().y - y) / rect.size.y * float(pixels.height())); };
        for (int y = std::max(0, row(area.max().y)); y < std::min(pixels.height(), row(area.min.y) + 1); ++y) {
            for (int x = std::max(0, column(area.min.x)); x < std::min(pixels.width(), column(area.max().x) + 1); ++x) {
                if (pixels.pixel(x, y).a < 255) return false;
            }
        }
        return true;
    }
};

class UiLayoutCheck : public testing_support::UiTemplate {
protected:
    Localization localization{world};
    TextRenderer fonts;
    std::vector<std::string> faults;

    UiLayoutCheck()
    {
        world.addSubsystem(localization);
        localization.load(testing_support::assets / "texts");
    }
    ~UiLayoutCheck() override { world.removeSubsystem(localization); }

    void open(const Screen& screen)
    {
        for (const char* path : screen.shown) at(path).setActive(true);
        for (const char* path : screen.hidden) at(path).setActive(false);
        // The HUD's score in this language, with a five-digit number: the best on
        // the title's screens, the run's score during a run.
        const bool inRun = std::find(screen.shown.begin(), screen.shown.end(), std::string_view("Canvas/stage")) != screen.shown.end();
        world_text::setTextOf(&at("Canvas/score"), counted_text::counted(inRun ? "^hud_score" : "^hud_best_score", 99999));
        for (const auto& [path, key] : screen.keys) {
            auto* text = at(path).get<LocalizedText>();
            text->key = key;
            text->refresh();
        }
        frames(2);
        if (screen.then) {
            screen.then(world);
            frames(2);
        }
    }

    void close(const Screen& screen)
    {
        for (const char* path : screen.shown) at(path).setActive(false);
        for (const char* path : screen.hidden) at(path).setActive(true);
        frames(1);
    }

    void fault(const std::string& where, const std::string& what) { faults.push_back(where + ": " + what); }
    // Fails with every fault found, one a line.
    void report();

    std::vector<Canvas*> rootCanvases() const
    {
        std::vector<Canvas*> out;
        for (Canvas* canvas : world.findAll<Canvas>()) {
            if (canvas->object().activeInHierarchy() && canvas->isRoot()) out.push_back(canvas);
        }
        std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sorting < b->sorting; });
        return out;
    }

    ShownText measure(Text& text, const std::string& path, std::size_t order)
    {
        const UiRect rect = text.object().get<RectTransform>()->rect();
        const TextStyle style = text.style(1, rect.size.x);
        const Image box = fonts.render(text.value, style);
        const float pad = style.outline ? float(style.outline->width) : 0;
        const Vec2 size{float(box.width()), float(box.height())};
        float x = rect.min.x;
        if (text.alignment == TextAlign::Center) x += (rect.size.x - size.x) / 2;
        if (text.alignment == TextAlign::Right) x += rect.size.x - size.x;
        float top = rect.max().y;
        if (text.verticalAlignment == TextVerticalAlign::Middle) top -= (rect.size.y - size.y) / 2;
        if (text.verticalAlignment == TextVerticalAlign::Bottom) top = rect.min.y + size.y;
        // The line box less the outline and the leading above and below the glyphs.
        UiRect ink = inset({{x, top - size.y}, size}, pad);
        if (style.wrapWidth > 0) {
            // A wrapped text's box is the wrap width; its glyphs only the widest line.
            float widest = 0;
            const auto width = [&](std::string_view line) { return fonts.measure(line, style.pixelSize); };
            for (const std::string& line : layoutLines(text.value, style.wrapWidth, width)) {
                widest = std::max(widest, float(width(line)));
            }
            const float spare = ink.size.x - widest;
            if (text.alignment == TextAlign::Center) ink.min.x += spare / 2;
            if (text.alignment == TextAlign::Right) ink.min.x += spare;
            ink.size.x = widest;
        }
        const float leading = 0.15f * float(style.pixelSize);
        ink.min.y += leading;
        ink.size.y -= 2 * leading;
        ShownText shown{text.object().name(), path, text.value, ink, rect, 0.15f * float(text.fontSize), {}, order};
        for (SceneObject* up = text.object().parent(); up; up = up->parent()) {
            auto* image = up->get<UiImage>();
            if (image && image->enabled() && image->spriteAsset &&
                (image->spriteAsset.name == "panel" || image->spriteAsset.name.rfind("button_", 0) == 0)) {
                shown.panel = up->get<RectTransform>()->rect();
                // A panel's frame is no place for text: only its inside, within the frame's pixels.
                if (image->spriteAsset.name == "panel") {
                    const Image& pixels = image->spriteAsset->sprite.image;
                    const Vec2 frame{shown.panel->size.x * float(panelFrame) / float(pixels.width()),
                                     shown.panel->size.y * float(panelFrame) / float(pixels.height())};
                    shown.panel = UiRect{shown.panel->min + frame, shown.panel->size - frame * 2};
                }
                break;
            }
        }
        return shown;
    }

    void check(const std::string& where, const Screen& screen)
    {
        std::vector<ShownText> texts;
        std::vector<ShownImage> images;
        std::size_t order = 0;
        UiRect canvasRect;
        for (Canvas* canvas : rootCanvases()) {
            canvasRect = canvas->rect();
            canvas->walk([&](SceneObject& o, const std::optional<UiRect>&) {
                ++order;
                if (!o.get<RectTransform>()) return;
                if (auto* image = o.get<UiImage>(); image && image->enabled() && image->color.a > 0) {
                    images.push_back({image, o.get<RectTransform>()->rect(), order});
                }
                if (auto* text = o.get<Text>(); text && text->enabled() && text->color.a > 0 && !text->value.empty()) {
                    texts.push_back(measure(*text, o.path(), order));
                }
            });
        }
        auto hidden = [&](const ShownText& t) {
            return std::any_of(images.begin(), images.end(), [&](const ShownImage& i) {
                return i.order > t.order && i.hides(t.ink);
            });
        };
        std::vector<const ShownText*> visible;
        for (const ShownText& t : texts) {
            // A text wholly off the screen waits to slide in; it is not seen.
            if (!hidden(t) && overlaps(t.ink, canvasRect)) visible.push_back(&t);
        }
        for (const ShownText* t : visible) {
            const std::string at = where + " " + t->path + " \"" + t->text + "\"";
            if (!inside(t->ink, t->rect, {1, t->slack})) fault(at, "overflows its rectangle");
            if (t->panel && !inside(t->ink, *t->panel, {0, 0})) fault(at, "overflows its panel's inside " + describe(*t->panel) + " at " + describe(t->ink));
            if (!inside(t->ink, canvasRect, {0, 0})) fault(at, "leaves the screen");
        }
        for (std::size_t i = 0; i < visible.size(); ++i) {
            for (std::size_t j = i + 1; j < visible.size(); ++j) {
                const ShownText& a = *visible[i];
                const ShownText& b = *visible[j];
                const std::string pair = where + " " + a.path + " \"" + a.text + "\" and " + b.path + " \"" + b.text + "\"";
                if (overlaps(inset(a.ink, 2), inset(b.ink, 2))) fault(pair, "overlap");
                // The same words twice, unless numbers or rows of one list (alike names).
                if (a.text == b.text && !isNumber(a.text) && a.name != b.name) fault(pair, "say the same");
            }
        }
        checkButtons(where);
        for (const char* path : screen.opaque) {
            auto* image = at(path).get<UiImage>();
            const UiRect rect = at(path).get<RectTransform>()->rect();
            if (!image || image->color.a < 1 || !opaqueSprite(*image) || !inside(canvasRect, rect, {0, 0})) {
                fault(where + " " + path, "does not hide the whole screen");
            }
        }
    }

    // Five points of every active button must reach the button itself, unless
    // a full-screen shade drawn over it blocks the screen behind a panel on purpose.
    void checkButtons(const std::string& where)
    {
        const std::vector<Canvas*> canvases = rootCanvases();
        std::vector<SceneObject*> drawn;
        for (Canvas* canvas : canvases) canvas->walk([&](SceneObject& o, const std::optional<UiRect>&) { drawn.push_back(&o); });
        auto underShade = [&](SceneObject& button) {
            auto at = std::find(drawn.begin(), drawn.end(), &button);
            return std::any_of(at, drawn.end(), [&](SceneObject* o) {
                auto* image = o->get<UiImage>();
                return image && image->enabled() && image->isRaycastTarget() && !isDescendant(o, button) &&
                       inside(canvases.back()->rect(), o->get<RectTransform>()->rect(), {1, 1});
            });
        };
        auto topAt = [&](Vec2 p) -> SceneObject* {
            for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
                if (SceneObject* hit = (*it)->hitTest(p)) return hit;
            }
            return nullptr;
        };
        for (UiButton* button : world.findAll<UiButton>()) {
            SceneObject& o = button->object();
            if (!o.activeInHierarchy() || !button->enabled() || !button->interactable || underShade(o)) continue;
            const UiRect r = o.get<RectTransform>()->rect();
            const Vec2 points[] = {r.centre(), r.min + r.size * 0.25f, r.min + r.size * 0.75f,
                                   r.min + Vec2{r.size.x * 0.25f, r.size.y * 0.75f}, r.min + Vec2{r.size.x * 0.75f, r.size.y * 0.25f}};
            for (Vec2 p : points) {
                SceneObject* hit = topAt(p);
                if (!hit || isDescendant(hit, o)) continue;
                fault(where + " " + o.path(), "is covered by " + hit->path());
                break;
            }
            // Nor may a picture drawn later hide part of it, unless the button
            // is the whole screen's background (a press anywhere closes).
            auto at = std::find(drawn.begin(), drawn.end(), &o);
            if (inside(canvases.back()->rect(), r, {1, 1})) at = drawn.end();
            for (auto later = at; later != drawn.end(); ++later) {
                auto* image = (*later)->get<UiImage>();
                if (!image || !image->enabled() || image->color.a < 0.5f || isDescendant(*later, o)) continue;
                const UiRect cover = (*later)->get<RectTransform>()->rect();
                if (inside(canvases.back()->rect(), cover, {1, 1})) continue;
                const UiRect both = r.intersect(cover);
                if (both.size.x > 4 && both.size.y > 4) {
                    fault(where + " " + o.path(), "is drawn over by " + (*later)->path());
                    break;
                }
            }
        }
    }
};

TEST_F(UiLayoutCheck, EveryPanelInEveryLanguageIsLaidOutCleanly)
{
    ASSERT_TRUE(fonts.hasFonts());
    for (const char* language : Localization::kLanguages) {
        localization.setLanguage(language);
        for (const Screen& screen : screens) {
            open(screen);
            check(std::string(language) + " " + screen.name + ":", screen);
            close(screen);
        }
    }
    report();
}

// The bug battle scene's HUD, and its game-over panel over it, with the
// template's own screens put away. Its title and hint are world texts,
// judged by screenshots.
TEST_F(UiLayoutCheck, TheBugBattleHudAndGameOverInEveryLanguageAreLaidOutCleanly)
{
    at("Canvas").setActive(false);
    loader.loadSceneFile(world, testing_support::assets / "scenes/killBugEvent.json");
    world.find("Score")->get<Score>()->score = 99999;  // a long number on the HUD and the panel
    frames(2);
    const Screen battle{"", {}, {}, {}};
    for (const char* language : Localization::kLanguages) {
        localization.setLanguage(language);
        frames(2);
        check(std::string(language) + " bug battle:", battle);
        SceneObject& over = world.instantiate(*world.findTemplate("gameOver"));
        frames(2);
        check(std::string(language) + " bug battle game over:", battle);
        world.destroy(over);
        frames();
    }
    report();
}

// The screens the local game services build in code, over the title.
TEST_F(UiLayoutCheck, TheGameServicesScreensInEveryLanguageAreLaidOutCleanly)
{
    LocalGameServices services(world, {});
    services.loadCatalogue(testing_support::assets / "gameservices.json");
    services.signIn({});
    services.reportScore(1234567, "runners_high", {});
    services.reportProgress("baby_runner", 100, {});
    services.reportProgress("5stars_in_12stages", 42, {});
    const Screen overTitle{"", {}, {}, {}};
    for (const char* language : Localization::kLanguages) {
        localization.setLanguage(language);
        for (const bool leaderboards : {true, false}) {
            if (leaderboards) services.showLeaderboards();
            else services.showAchievements();
            frames();
            check(std::string(language) + (leaderboards ? " leaderboards:" : " achievements:"), overTitle);
        }
        world.destroy(*world.find(LocalGameServices::screenName));
        frames();
    }
    report();
}

void UiLayoutCheck::report()
{
    std::string report;
    for (const std::string& f : faults) report += f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << report;
}

} // namespace
