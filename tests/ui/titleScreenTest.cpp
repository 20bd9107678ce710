// The title image follows the language code; the version label names the build.

#include "core/eventCon.hpp"
#include "platform/core/AppInfo.hpp"
#include "platform/ui/Text.hpp"
#include "support/TestWorld.hpp"
#include "ui/titleImg_lang.hpp"
#include "ui/version.hpp"

#include <gtest/gtest.h>

namespace {

class TitleScreen : public testing_support::WorldTest {
public:
    // Created with the fixture, before a test body runs, so the language state exists when a title
    // image is added.
    eventCon& state = world.createObject("gameState").add<eventCon>();
};

TEST_F(TitleScreen, TheKoreanTitleImageShowsForKoOnly)
{
    struct Case {
        const char* lang;
        bool korean;
    };
    // Codes other than "ko", including one with no image of its own and the empty one, fall back
    // to the English image.
    for (const Case c : {Case{"ko", true}, Case{"en", false}, Case{"ja", false}, Case{"", false}}) {
        auto& image = world.createObject("titleVesk");
        auto& english = world.createObject("titleMyungE", &image);
        auto& hangul = world.createObject("titleMyungK", &image);
        english.setActive(c.korean);  // the opposite of what should show
        hangul.setActive(!c.korean);
        state.loclang = c.lang;
        image.add<titleImg_lang>();
        frames();
        EXPECT_EQ(hangul.activeSelf(), c.korean) << "\"" << c.lang << "\"";
        EXPECT_EQ(english.activeSelf(), !c.korean) << "\"" << c.lang << "\"";
        // The next pass creates objects with the same names, so this set goes first.
        world.destroy(image);
    }
}

// A language chosen while the title is hidden (the settings of a paused run)
// shows when the title comes back.
TEST_F(TitleScreen, AHiddenTitleImageTakesTheLanguageWhenShownAgain)
{
    auto& title = world.createObject("title");
    auto& image = world.createObject("titleVesk", &title);
    auto& english = world.createObject("titleMyungE", &image);
    auto& hangul = world.createObject("titleMyungK", &image);
    state.loclang = "en";
    image.add<titleImg_lang>();
    frames();
    title.setActive(false);
    state.loclang = "ko";
    frames();
    EXPECT_FALSE(hangul.activeSelf()) << "nothing changes while hidden";
    title.setActive(true);
    // No frame runs between showing the title and this check: becoming active again is what
    // applies the language, with no later update to rely on.
    EXPECT_TRUE(hangul.activeSelf());
    EXPECT_FALSE(english.activeSelf());
}

TEST_F(TitleScreen, TheVersionLabelReadsVerAndTheBuildsVersion)
{
    auto& label = world.createObject("version").add<platform::Text>();
    // A label text to be overwritten, so the component has to replace what the scene set instead
    // of appending to it.
    label.setText("ver 1.0");
    label.object().add<version>();
    frames();
    EXPECT_EQ(label.text(), "ver " + platform::applicationVersion());
    // Ties the version function to the build's own define; the check above would still pass if
    // label and function were wrong together.
    EXPECT_EQ(platform::applicationVersion(), VESKELIN_VERSION);
}

} // namespace
