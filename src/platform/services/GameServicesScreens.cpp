/*
 * Builds the leaderboard and achievement panels as overlay elements in the world. Each show
 * function makes a short-lived Screen, whose constructor lays out shade, frame and panel, then
 * adds a heading, rows from the top down and the close button. The helper only holds references
 * while it builds: the elements stay in the world after it is gone, and the ServicesScreen
 * components on the shade and the button remain to handle closing.
 */
#include "platform/services/GameServicesScreens.hpp"

#include "platform/scene/World.hpp"
#include "platform/services/ServicesScreen.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/OverlayScreen.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiImage.hpp"

#include <functional>
#include <map>

namespace platform {

namespace {

constexpr int screenOrder = 1000; // over every canvas of the game
constexpr Vec2 centre{0.5f, 0.5f};
constexpr Vec2 panelSize{800, 580};
constexpr float panelY = -24; // clear of the game's top bar
constexpr float border = 6;
constexpr float rowHeight = 40;
const Color ink{0.10f, 0.11f, 0.17f, 1};
const Color faint{0.42f, 0.45f, 0.55f, 1};
const Color gold{0.85f, 0.45f, 0.10f, 1};

const std::map<std::string, std::string, std::less<>> english{
    {"gs_leaderboards", "Leaderboards"}, {"gs_achievements", "Achievements"}, {"gs_close", "Close"},
    {"gs_none", "No score posted yet"},  {"gs_you", "You"},                   {"gs_unlocked", "Unlocked"},
    {"gs_locked", "Locked"},
};

// A text of the current language; the English word or the id itself without one.
std::string words(World& world, const std::string& key, const std::string& fallback)
{
    // The fallback counts only in a world without a Localization; otherwise whatever resolve
    // returns is shown.
    if (auto* localization = world.subsystem<Localization>()) return localization->resolve("^" + key);
    auto found = english.find(key);
    return found != english.end() ? found->second : fallback;
}

class Screen {
public:
    // open is static because it runs while the members are still being initialised; later elements
    // go under the root it returns.
    Screen(World& world, const std::string& name) : world_(world), root_(open(world, name)) {}

    void heading(const std::string& text)
    {
        label("heading", {0, panelY + panelSize.y / 2 - 50}, {panelSize.x - 60, 56}, text, 40, gold, TextAlign::Center);
    }

    // A row inside the panel: a title on the left, a value on the right.
    void row(int index, const std::string& title, const std::string& value, Color valueColor)
    {
        // Index 0 sits at -24 + 290 - 120 = 146 and each further index is 40 lower, so rows and
        // notes share one grid of lines.
        const float y = panelY + panelSize.y / 2 - 120 - rowHeight * float(index);
        // Inside the panel's margins: the title on the left 60 %, the value on the rest.
        const float left = -panelSize.x / 2 + 40;
        const float width = panelSize.x - 80;
        // With left at -360 and a width of 720 the split falls at 72: the title is 432 wide around
        // x = -144, the value 288 wide around x = 216.
        const float split = left + width * 0.6f;
        label("title", {(left + split) / 2, y}, {split - left, rowHeight}, title, 26, ink, TextAlign::Left);
        label("value", {(split + left + width) / 2, y}, {left + width - split, rowHeight}, value, 26, valueColor,
              TextAlign::Right);
    }

    // A quieter line under a row, indented.
    void note(int index, const std::string& text)
    {
        const float y = panelY + panelSize.y / 2 - 120 - rowHeight * float(index);
        // 680 wide around x = 20 runs from -320 to 360, which is 40 further in than a title with
        // the same right edge.
        const float width = panelSize.x - 120;
        label("note", {20, y}, {width, rowHeight}, text, 22, faint, TextAlign::Left);
    }

    void closeButton()
    {
        const Vec2 size{220, 56};
        const Vec2 at{0, panelY - panelSize.y / 2 + 48};
        SceneObject& frame = overlayElement(world_, root_, "close", centre, at, size);
        frame.add<UiImage>().color = ink;
        frame.add<ServicesScreen>();
        // 4 smaller on each side, 212 by 48, so the ink frame shows as a border.
        SceneObject& face = overlayElement(world_, root_, "closeFace", centre, at, size - Vec2{2 * 4, 2 * 4});
        face.add<UiImage>().color = {0.89f, 0.23f, 0.27f, 1};
        // The frame underneath carries the ServicesScreen, so the face must let presses through to
        // it.
        face.get<UiImage>()->raycastTarget = false;
        overlayLabel(overlayElement(world_, root_, "closeLabel", centre, at, size), words(world_, "gs_close", "Close"), 28,
                     {1, 1, 1, 1});
    }

private:
    static SceneObject& open(World& world, const std::string& name)
    {
        // Showing a screen again replaces the open one of that name instead of stacking a second.
        if (SceneObject* shown = world.find(name)) world.destroy(*shown);
        const OverlayScreen screen = openOverlay(world, name, screenOrder, {0.06f, 0.07f, 0.12f, 0.9f});
        screen.shade.add<ServicesScreen>();
        // The panel is inset by the border on each side, 788 by 568 within 800 by 580, which
        // leaves this frame visible around it.
        SceneObject& frame = overlayElement(world, screen.root, "frame", centre, {0, panelY}, panelSize);
        frame.add<UiImage>().color = ink;
        SceneObject& panel =
            overlayElement(world, screen.root, "panel", centre, {0, panelY}, panelSize - Vec2{2 * border, 2 * border});
        panel.add<UiImage>().color = {1, 0.965f, 0.88f, 1};
        return screen.root;
    }

    void label(const char* name, Vec2 at, Vec2 size, const std::string& text, int fontSize, Color color, TextAlign align)
    {
        Text& t = overlayLabel(overlayElement(world_, root_, name, centre, at, size), text, fontSize, color);
        t.alignment = align;
    }

    World& world_;
    SceneObject& root_;
};

} // namespace

void showLeaderboardScreen(World& world, const std::string& name, const std::vector<LeaderboardEntry>& boards)
{
    Screen screen(world, name);
    screen.heading(words(world, "gs_leaderboards", "Leaderboards"));
    int index = 0;
    // A board takes three lines, score, note and a blank one, so the second board starts at index
    // 3, y = 26.
    for (const LeaderboardEntry& board : boards) {
        // A best of 0 is a posted score; only a negative one means none.
        const bool posted = board.best >= 0;
        screen.row(index++, words(world, "gs_" + board.id, board.id), posted ? std::to_string(board.best) : "", gold);
        screen.note(index++, posted ? "1.  " + words(world, "gs_you", "You") + "   " + board.date
                                    : words(world, "gs_none", "No score posted yet"));
        ++index; // a gap between boards
    }
    screen.closeButton();
}

void showAchievementScreen(World& world, const std::string& name, const std::vector<AchievementState>& achievements)
{
    Screen screen(world, name);
    screen.heading(words(world, "gs_achievements", "Achievements"));
    int index = 0;
    for (const AchievementState& a : achievements) {
        // 100 or more reads as unlocked, 1 to 99 as a percentage such as 45%, and 0 or less as
        // locked.
        std::string state = a.progress >= 100 ? words(world, "gs_unlocked", "Unlocked")
                            : a.progress > 0  ? std::to_string(a.progress) + "%"
                                              : words(world, "gs_locked", "Locked");
        screen.row(index++, words(world, "gs_" + a.id, a.id), state, a.progress >= 100 ? gold : faint);
    }
    screen.closeButton();
}

} // namespace platform
