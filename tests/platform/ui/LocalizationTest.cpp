/*
 * Checks which text a label shows for its key in the current language, and which table files are
 * refused. The fixture registers a Localization with the world and loads the game's own texts;
 * label() then builds objects whose LocalizedText fills the Text beside it. The tests change the
 * language, the input device or the bindings and read that Text back. The test of bad tables needs
 * no labels and loads small files of its own from a temporary folder.
 */
#include "support/TempDir.hpp"
#include "UiFixture.hpp"

#include "platform/core/ContentError.hpp"
#include "platform/input/SdlEvents.hpp"
#include "platform/ui/Localization.hpp"
#include "platform/ui/LocalizedText.hpp"
#include "platform/ui/Text.hpp"

#include <filesystem>
#include <fstream>

using namespace platform;

namespace {

class LocalizationTest : public UiTest {
protected:
    Localization localization{world};

    LocalizationTest()
    {
        world.addSubsystem(localization);
        localization.load(VESKELIN_SOURCE_ASSETS "/texts");
    }
    // This body runs before the members are destroyed, so the world lets go of localization while
    // it still exists.
    ~LocalizationTest() override { world.removeSubsystem(localization); }

    SceneObject& label(const std::string& name, const std::string& key)
    {
        SceneObject& o = element(name, {});
        o.add<Text>();
        auto& localized = o.add<LocalizedText>();
        localized.key = key;
        localized.refresh(); // a scene file sets the key before enabling; here it came after
        return o;
    }
    // The object must have a Text, as those from label() do; the pointer is not checked.
    static const std::string& shown(SceneObject& o) { return o.get<Text>()->text(); }
};

} // namespace

TEST_F(LocalizationTest, TextsFollowTheLanguage)
{
    SceneObject& start = label("start", "^start");
    SceneObject& plain = label("plain", "12345");
    SceneObject& hidden = label("hidden", "^retry");
    // An inactive label sits out the language changes below and has to catch up once it is
    // enabled.
    hidden.setActive(false);
    EXPECT_EQ(shown(start), "Start");
    EXPECT_EQ(shown(plain), "12345");

    const std::pair<const char*, const char*> languages[] = {{"ko", "시작"}, {"ja", "スタート"}, {"en", "Start"}};
    for (const auto& [language, text] : languages) {
        // The labels are read straight after this call, with no frame in between, so the change
        // must reach them at once.
        localization.setLanguage(language);
        EXPECT_EQ(localization.language(), language);
        EXPECT_EQ(shown(start), text) << language;
        EXPECT_EQ(shown(plain), "12345");
    }

    localization.setLanguage("ko");
    hidden.setActive(true);
    EXPECT_EQ(shown(hidden), "다시 하기") << "refreshed when enabled";

    // Someone overwrote the text; refresh() puts the entry back.
    start.get<Text>()->setText("x");
    start.get<LocalizedText>()->refresh();
    EXPECT_EQ(shown(start), "시작");

    // There is no such language here: the call is ignored and the last one stays in force.
    localization.setLanguage("fr");
    EXPECT_EQ(localization.language(), "ko");
}

TEST_F(LocalizationTest, AMissingKeyShowsTheKeyAndLogsOnce)
{
    // Lines logged during the set-up must not count in the total below.
    log().clear();
    SceneObject& a = label("a", "^nope");
    label("b", "^nope");
    EXPECT_EQ(shown(a), "^nope");
    localization.setLanguage("en");
    // Two labels ask for the same missing key and the language is set again, yet a single line is
    // logged.
    EXPECT_EQ(log().lines().size(), 1u);
}

TEST(LocalizationFiles, BadTablesNameTheFile)
{
    World world;
    Localization localization(world);
    const std::filesystem::path dir = testing_support::tempDir("veskelin_texts_test");
    // Files left by an earlier run that was cut short could otherwise change the result.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // load() reads it.
    auto write = [&](const char* name, const char* body) { std::ofstream(dir / name) << body; };
    write("en.json", R"({"start": "Start"})");
    write("ko.json", R"({"start": 3})");
    write("ja.json", R"({"start": "スタート"})");

    struct Case {
        const char* ko;
        const char* message;
    };
    // One case each for a value that is no string, text that does not parse, and a top level that
    // is no object. The other two tables stay good, so the error has to name ko.json.
    const Case cases[] = {{R"({"start": 3})", "key \"start\""}, {"{oops", "not JSON"}, {"[]", "expected an object"}};
    for (const Case& c : cases) {
        write("ko.json", c.ko);
        try {
            localization.load(dir);
            // Reached only when load() did not throw. An exception of another type is not caught
            // below and fails the test too.
            ADD_FAILURE() << c.ko << " loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("ko.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove(dir / "ja.json");
    write("ko.json", "{}");
    EXPECT_THROW(localization.load(dir), ContentError);
    std::filesystem::remove_all(dir);
}

TEST_F(LocalizationTest, PromptsNameTheKeyOrButtonOfTheDeviceUsedLastInEachLanguage)
{
    SceneObject& hint = label("hint", "^ending2_hint");
    struct Step {
        const char* language;
        SDL_Event press;
        const char* shows;
    };
    // The pressed keys and buttons are not the ones named in the prompt: what counts is the device
    // they belong to. A mouse press gives the keyboard's prompt.
    const Step steps[] = {
        {"en", sdl_events::key(SDL_SCANCODE_LEFT, true), "Thank you for playing! Press Esc to leave the game."},
        {"en", sdl_events::padButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true), "Thank you for playing! Press B to leave the game."},
        {"ko", sdl_events::padButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true), "플레이해 주셔서 고마워요! B 버튼을 누르면 게임을 나가요."},
        {"ja", sdl_events::key(SDL_SCANCODE_RIGHT, true), "遊んでくれてありがとう！Escキーでゲームを終わるよ。"},
        {"en", sdl_events::mouseButton(true, 5, 5), "Thank you for playing! Press Esc to leave the game."},
    };
    for (const Step& s : steps) {
        localization.setLanguage(s.language);
        input().handleEvent(s.press);
        // The prompt is read after a frame, which gives the label the chance to notice the new
        // device.
        world.frame(0.02);
        EXPECT_EQ(shown(hint), s.shows) << s.language;
    }
    // Makes the keyboard the last device used, as the rebinding below changes a key and not a pad
    // button.
    input().handleEvent(sdl_events::key(SDL_SCANCODE_LEFT, true));
    // Each change of the bindings shows, however many frames apart, back to the defaults.
    const std::pair<SDL_Scancode, const char*> rebinds[] = {
        {SDL_SCANCODE_BACKSPACE, "Backspace"}, {SDL_SCANCODE_DELETE, "Delete"}, {SDL_SCANCODE_ESCAPE, "Esc"}};
    for (const auto& [key, name] : rebinds) {
        // A copy is changed here; the prompt can follow only once setBindings() puts it in force.
        Bindings moved = input().bindings();
        ASSERT_FALSE(moved.rebind(Button::Back, {ControlDevice::Key, key}));
        input().setBindings(moved);
        world.frame(0.02);
        EXPECT_EQ(shown(hint), "Thank you for playing! Press " + std::string(name) + " to leave the game.")
            << "the bindings in force";
        // A second frame without a change, so that the next rebinding does not come right after
        // the one that was just shown.
        world.frame(0.02);
    }
}
