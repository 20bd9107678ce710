/*
 * Checks what an eventCon takes from the settings store and when. Activating its holder loads the
 * counters, best scores, language and volume levels at once, while the sound switch stays empty
 * until the first frames run, which also bring the sound button and the flower count up to date. A
 * test therefore fills the store and sets the locale before makeEventCon and reads the fields
 * afterwards. Loops that need an empty store for each case make a new world every round and put
 * the fixture's world back at the end.
 */
#include "core/EventConFixture.hpp"

#include "platform/ui/UiImage.hpp"
#include "ui/buttonSoundOx.hpp"

#include <cmath>
#include <functional>
#include <limits>

namespace {

using core_test::EventConTest;
using core_test::FakeText;

TEST_F(EventConTest, NewInstanceHasTheRecordDefaultsInItsRegisteredFields)
{
    const platform::ClassInfo& info = eventCon::info();
    ASSERT_FALSE(info.fields.empty());
    EXPECT_EQ(info.fields.front().name, "ssyo");
    EXPECT_EQ(info.fields.back().name, "i");
    ASSERT_NE(info.field("attSpee"), nullptr);
    EXPECT_EQ(info.field("attSpee")->typeName, "float");
    EXPECT_EQ(info.field("stageString")->typeName, "string[]");

    // The holder stays inactive, so the state never loads anything and its fields show their
    // built-in defaults.
    platform::SceneObject& holder = world.createObject("unborn");
    holder.setActive(false);
    const auto& state = holder.add<eventCon>();
    const platform::DumpContext context;
    // Reads through the registered getter, so a default passes only if the field is registered
    // under that name.
    auto value = [&](const char* field) { return info.field(field)->get(state, context); };
    EXPECT_EQ(value("sndCheck"), true);
    EXPECT_EQ(value("pp"), 3);
    EXPECT_EQ(value("crN"), 8);
    EXPECT_EQ(value("adCheck"), true);
    EXPECT_EQ(value("GBi"), 1);
    EXPECT_EQ(value("Vdrwdad"), 657);
    EXPECT_EQ(value("stageString"), nlohmann::json::array({"", "", "", ""}));
    EXPECT_EQ(value("cvs"), nullptr);
}

TEST_F(EventConTest, FirstLaunchStartsFromZeroWithTheLaunchCounted)
{
    world.createObject("Canvas");
    eventCon& state = makeEventCon();
    // An empty store counts as 0 launches, and this one makes 1.
    EXPECT_EQ(state.gameStartCount, 1);
    for (int counter : {state.playTotalCount, state.minilang, state.miniN, state.achScr, state.km, state.heartN,
                        state.flowerN, state.Bscore, state.Bwave}) {
        EXPECT_EQ(counter, 0);
    }
    EXPECT_EQ(state.cvs.get(), world.find("Canvas"));
    EXPECT_EQ(eventCon::instance(), &state);
    // The chosen language is not saved.
    EXPECT_FALSE(store().hasKey("localang"));
}

TEST_F(EventConTest, LanguageFollowsTheDesktopWhenNoneIsSaved)
{
    struct Case {
        const char* locale;
        const char* loclang;
    };
    // The region and encoding do not matter here: ko_KR.UTF-8 gives ko and ja_JP gives ja. A
    // language without a match, such as fr_FR or C, falls back to en.
    for (const Case& c : {Case{"ko_KR.UTF-8", "ko"}, Case{"fr_FR", "en"}, Case{"ja_JP", "ja"}, Case{"en_GB.UTF-8", "en"},
                          Case{"C", "en"}}) {
        // Owns the world that state lives in, so state is valid only within this round. The last
        // of these worlds is gone after the loop, which is why the fixture's own is made current
        // again.
        auto launch = freshLaunch();
        platform::setSystemLanguageForTests(c.locale);
        eventCon& state = makeEventCon();
        EXPECT_EQ(state.loclang, c.loclang) << c.locale;
    }
    world.makeCurrent();
}

TEST_F(EventConTest, SavedLanguageOverridesTheDesktop)
{
    platform::setSystemLanguageForTests("ko_KR.UTF-8");
    store().setString("localang", "ja");
    EXPECT_EQ(makeEventCon().loclang, "ja");
}

TEST_F(EventConTest, TheLaunchCountStopsAtItsLimit)
{
    // Adding 1 to this value would overflow an int, so the count has to stay where it is.
    store().setInt("GCount", std::numeric_limits<int>::max());
    EXPECT_EQ(makeEventCon().gameStartCount, std::numeric_limits<int>::max());
}

TEST_F(EventConTest, LoadsEveryKeyOfItsCreation)
{
    store().setInt("minilang", 4);
    store().setInt("achScr", 2);
    store().setInt("miniN", 3);
    store().setInt("km", 17);
    store().setInt("heartN", 5);
    store().setInt("flowerN", 120);
    store().setFloat("korjsli", 1.5f);
    store().setInt("GCount", 9);
    store().setInt("PSTCount", 33);
    store().setInt("Bscore", 480);
    store().setInt("Bwave", 6);

    eventCon& state = makeEventCon();
    EXPECT_EQ(state.minilang, 4);
    EXPECT_EQ(state.achScr, 2);
    EXPECT_EQ(state.miniN, 3);
    EXPECT_EQ(state.km, 17);
    EXPECT_EQ(state.heartN, 5);
    EXPECT_EQ(state.flowerN, 120);
    EXPECT_FLOAT_EQ(state.korjsli, 1.5f);
    // The one value that does not come back as stored: 9 earlier launches and this one make 10.
    EXPECT_EQ(state.gameStartCount, 10);
    EXPECT_EQ(state.playTotalCount, 33);
    EXPECT_EQ(state.Bscore, 480);
    EXPECT_EQ(state.Bwave, 6);
}

TEST_F(EventConTest, GameModeChoosesTheBestScoreKeys)
{
    struct Case {
        const char* mode;
        int score;
        int wave;
    };
    // The mode is matched exactly: "SURV" in capitals, an unknown mode and an empty one all use
    // the keys without a suffix.
    for (const Case& c : {Case{"surv", 11, 12}, Case{"wtf", 21, 22}, Case{"wth", 31, 32}, Case{"", 1, 2}, Case{"SURV", 1, 2},
                          Case{"story", 1, 2}}) {
        auto launch = freshLaunch();
        // Every pair is saved with its own numbers before the state is made, so a wrong key shows
        // as a wrong value: "wtf" must give 21 and 22, from BscoreF and BwaveF.
        platform::Store& saved = launch->store();
        saved.setInt("Bscore", 1);
        saved.setInt("Bwave", 2);
        saved.setInt("BscoreS", 11);
        saved.setInt("BwaveS", 12);
        saved.setInt("BscoreF", 21);
        saved.setInt("BwaveF", 22);
        saved.setInt("BscoreH", 31);
        saved.setInt("BwaveH", 32);
        eventCon& state = makeEventCon([&](eventCon& s) { s.gameMode = c.mode; });
        EXPECT_EQ(state.Bscore, c.score) << '"' << c.mode << '"';
        EXPECT_EQ(state.Bwave, c.wave) << '"' << c.mode << '"';
    }
    world.makeCurrent();
}

TEST_F(EventConTest, BeforeItsFirstFrameItLoadsTheSoundStateAndShowsTheFlowers)
{
    store().setString("sox", "off");
    store().setInt("tuto", 1);
    store().setInt("flowerN", 42);
    platform::SceneObject& toggle = world.createObject("ButtonSoundOx");
    // The picture for the off state. The sprite check at the end passes only if the toggle has put
    // it on hpBoxImg.
    toggle.add<buttonSoundOx>().Pblock = {"icon_sound_off", std::make_shared<platform::SpriteAsset>()};
    auto& picture = world.createObject("hpBoxImg", &toggle).add<platform::UiImage>();
    platform::SceneObject& flower = world.createObject("flower");
    auto& text = world.createObject("coinN", &flower).add<FakeText>();

    eventCon& state = makeEventCon();
    EXPECT_EQ(state.soundOx, "");
    frames();
    EXPECT_EQ(state.soundOx, "off");
    EXPECT_EQ(state.tuto, 1);
    EXPECT_FALSE(state.sndCheck) << "the toggle applied the loaded switch";
    EXPECT_EQ(picture.sprite().name, "icon_sound_off");
    EXPECT_EQ(text.text(), "42");
}

TEST_F(EventConTest, BeforeItsFirstFrameMissingObjectsLeaveTheirStepsUndone)
{
    store().setString("sox", "on");
    // This one has no toggle component, and the flower has no coinN child, so both display steps
    // find nothing to work on; the switch must still be loaded.
    world.createObject("ButtonSoundOx");
    world.createObject("flower");
    eventCon& state = makeEventCon();
    frames();
    EXPECT_EQ(state.soundOx, "on");
}

} // namespace

TEST_F(EventConTest, TheSlidersSavedLevelsComeBackAndBadOnesGiveFullLevelWithALogLine)
{
    struct Case {
        const char* what;
        std::function<void(platform::Store&)> stored;
        float sound, music;
        std::size_t logLines;
    };
    // Levels run from -80 to 0, both ends accepted. A bad one gives 0 and its own log line: 6 is
    // too high, -200 too low, "-3" is a string and is not converted, and NaN is no number. A key
    // that was never saved also gives 0, but without a line.
    const Case cases[] = {
        {"nothing saved", [](platform::Store&) {}, 0, 0, 0},
        {"levels saved", [](platform::Store& s) { s.setFloat("soundVol", -15); s.setFloat("musicVol", -80); }, -15, -80, 0},
        {"above full and a string", [](platform::Store& s) { s.setFloat("soundVol", 6); s.setString("musicVol", "-3"); }, 0, 0, 2},
        {"below silent and not a number",
         [](platform::Store& s) { s.setFloat("soundVol", -200); s.setFloat("musicVol", std::nanf("")); }, 0, 0, 2},
    };
    for (const Case& c : cases) {
        auto launch = freshLaunch();
        c.stored(launch->store());
        // The log is shared by all rounds, so without this the lines of earlier cases would be
        // counted again.
        platform::log().clear();
        const eventCon& state = makeEventCon();
        EXPECT_FLOAT_EQ(state.soundvol, c.sound) << c.what;
        EXPECT_FLOAT_EQ(state.musicvol, c.music) << c.what;
        std::size_t lines = 0;
        for (const std::string& line : platform::log().lines()) lines += line.find("is not a level") != std::string::npos;
        EXPECT_EQ(lines, c.logLines) << c.what;
    }
    world.makeCurrent();
}
