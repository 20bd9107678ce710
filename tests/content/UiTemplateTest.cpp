// The UI template as the game finds it: the objects its behaviours look up by
// path or by name, the panels that start hidden, the button bindings, and the
// text keys in every language.

#include "support/TestWorld.hpp"

#include "core/eventCon.hpp"
#include "game/GameClasses.hpp"
#include "platform/anim/AnimationSetLoader.hpp"
#include "platform/audio/AudioLoader.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/content/SceneLoader.hpp"
#include "platform/render/SpriteLoader.hpp"
#include "platform/scene/ClassRegistry.hpp"
#include "platform/ui/UiButton.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/UiImage.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

using namespace platform;

namespace {

namespace fs = std::filesystem;

const fs::path assets = VESKELIN_SOURCE_ASSETS;

// A file that cannot be opened reads as empty input, which parse() rejects by throwing, so a
// missing table fails the test rather than passing as an empty one.
nlohmann::json readJson(const fs::path& file)
{
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// GoogleTest builds a new fixture for each test, so the scene is loaded afresh and a panel opened
// or a slider moved in one test does not show in the next.
class UiTemplate : public testing_support::WorldTest {
protected:
    AudioSystem audio{world, {.headless = true}};
    ClassRegistry classes;
    SceneLoader loader{classes, assets};

    // The registry is filled first, because the loader that was given it creates the scene's
    // behaviours at the end. Sprites, sounds and animations also go into the world before the
    // scene does.
    UiTemplate()
    {
        registerEngineClasses(classes);
        registerGameClasses(classes);
        loadSprites(world, assets / "sprites");
        loadAudio(world, assets);
        loadAnimationSets(world, assets / "animations");
        loader.loadSceneFile(world, fs::path(VESKELIN_TEST_DATA) / "ui/ui_panels.json");
    }

    // Finds hidden objects too. A wrong path throws, which GoogleTest reports as a failure of the
    // running test, so callers need no null check.
    SceneObject& at(const std::string& path)
    {
        SceneObject* found = world.findPath(path);
        if (!found) throw std::runtime_error("no object at " + path);
        return *found;
    }
};

// Every object the game reaches, with whether it is shown when the scene starts.
struct Placed {
    const char* path;
    // The object's own flag, without regard to its parents: stfBg is listed as shown although
    // story_full above it starts hidden.
    bool shown;
};

const Placed placedObjects[] = {
    {"Canvas/title", true},
    {"Canvas/title/titleVesk", true},
    {"Canvas/title/titleVesk/titleMyungE", true},
    {"Canvas/title/titleVesk/titleMyungK", false},
    {"Canvas/title/version", true},
    {"Canvas/story_full", false},
    {"Canvas/story_full/stfBg", true},
    {"Canvas/story_full/storyTxt", true},
    {"Canvas/story_full/storyTxt2", true},
    {"Canvas/title/startBt", true},
    {"Canvas/score", true},
    {"Canvas/stage", false},
    {"Canvas/hearts", true},
    {"Canvas/altitude", true},
    {"Canvas/flower/coinN", true},
    {"Canvas/ButtonSoundOx/hpBoxImg", true},
    {"Canvas/title/ButtonVolume", true},
    {"Canvas/volume", false},
    {"Canvas/volume/box/soundSlider", true},
    {"Canvas/volume/box/musicSlider", true},
    {"Canvas/ButtonShare", false},
    {"Canvas/pauseBts/pause", false},
    {"Canvas/pauseBts/pusBt", false},
    {"Canvas/result", false},
    {"Canvas/result/box/highscore", true},
    {"Canvas/result/box/barFrame/chBar", true},
    {"Canvas/result/retry", true},
    {"Canvas/result/rwdBt_heart", true},
    {"Canvas/result/toTitle", true},
    {"Canvas/clr", false},
    {"Canvas/clr/box/starget", true},
    {"Canvas/clr/box/next", true},
    {"Canvas/extra", false},
    {"Canvas/fieldUi/miniWho", false},
    {"Canvas/eftxts/banga", false},
    {"Canvas/eftxts/rwdBt", false},
    {"Canvas/eftxts/rwdBt/rwdBt_heart", true},
    {"Canvas/ButtonSsImg", false},
    {"Canvas/ButtonSsImg/Image", true},
    {"Canvas/title/ratemeTitle", false},
    {"Canvas/title/updatenewv", false},
    {"Canvas/ending/ending1", false},
    {"Canvas/ending/ending2", false},
    {"Canvas/aySure", false},
    {"Canvas/fader", false},
    {"Canvas/title/titleVesk_sm", false},
    {"Canvas/title/starget", true},
    {"Canvas/title/shopBt", true},
    {"Canvas/title/item", false},
    {"Canvas/title/item/tems", true},
    {"Canvas/title/miniminiScroll View", true},
    {"Canvas/title/miniminiScroll View/band/zzonduk", true},
    {"Canvas/title/miniminiScroll View/band/miniChaIcons", true},
    {"Canvas/title/miniminiScroll View/band/miniChaIcons/0", false},
    {"Canvas/title/miniminiScroll View/band/miniChaIcons/11", false},
    {"Canvas/title/miniminiScroll View/buyok", false},
    {"Canvas/title/miniminiScroll View/ccbt", false},
    {"Canvas/title/miniminiScroll View/ccbt/alreadyGi", false},
};

TEST_F(UiTemplate, HoldsTheObjectsTheGameReachesWithTheirStartingVisibility)
{
    for (const auto& p : placedObjects) {
        SceneObject* object = world.findPath(p.path);
        // Stops at the first missing object, since the check after it would dereference null. A
        // wrong visibility only records a failure, and the loop goes on to the other rows.
        ASSERT_NE(object, nullptr) << p.path;
        EXPECT_EQ(object->activeSelf(), p.shown) << p.path;
    }
}

TEST_F(UiTemplate, NamesLookedUpAcrossTheSceneAreUnique)
{
    // The game finds these by name alone; a second object of the name would be found instead.
    const std::set<std::string> lookedUp = {"Canvas", "title", "titleVesk", "score", "stage", "hearts", "altitude",
                                            "flower", "ButtonSoundOx", "ButtonShare", "pauseBts", "pause", "pusBt",
                                            "result", "highscore", "chBar", "clr", "extra", "fieldUi",
                                            "miniWho", "eftxts", "banga", "rwdBt", "ending", "ending1", "ending2",
                                            "aySure", "fader", "story_full", "stfBg", "storyTxt", "storyTxt2", "item",
                                            "miniChaIcons", "zzonduk", "ccbt", "buyok", "miniminiScroll View"};
    // A name that was never met reads as 0 here, so the check against 1 catches a missing object
    // as well as a doubled one.
    std::map<std::string, int> seen;
    // A std::function and not auto, because the lambda calls itself through its captured name. It
    // counts the object it is given and then everything below it, hidden objects too, so Canvas
    // itself is in the tally.
    std::function<void(const SceneObject&)> count = [&](const SceneObject& o) {
        ++seen[o.name()];
        for (const auto& child : o.children()) count(*child);
    };
    // The share button's logo overlay shares the title logo's name; it shows
    // only for the capture of a run, while the title (and its logo) is hidden,
    // so a lookup of active objects still finds one.
    SceneObject* overlay = at("Canvas/ButtonShare").findChild("titleVesk");
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->activeSelf());
    count(at("Canvas"));
    // Takes the overlay back out of the tally: 2 logos become 1, and titleVesk can go through the
    // same check as the other names.
    --seen["titleVesk"];
    for (const auto& name : lookedUp) EXPECT_EQ(seen[name], 1) << name;
    // Two star rows: the title's (the selected character's stars) and the clear
    // panel's. Found by name while shown, they are never shown together.
    EXPECT_EQ(seen["starget"], 2);
    // The name is left out of lookedUp because its count is 2. At the start the lookup is
    // unambiguous because clr, which holds the second row, is inactive.
    EXPECT_TRUE(at("Canvas/title/starget").isChildOf(at("Canvas/title")));
    EXPECT_FALSE(at("Canvas/clr").activeSelf());
}

TEST_F(UiTemplate, RowsThatTheGameEmptiesHoldNoImagesOfTheirOwn)
{
    // The heart row and the star row are cleared by destroying every image in them.
    for (const char* row : {"Canvas/hearts", "Canvas/clr/box/starget"}) {
        SceneObject& object = at(row);
        EXPECT_EQ(object.get<UiImage>(), nullptr) << row;
        EXPECT_TRUE(object.children().empty()) << row;
    }
    // The pieces that fill the rows are templates of the world, and each needs an image of its
    // own. For scrtxt it is enough to exist.
    for (const char* one : {"heart", "stargetstar"}) {
        SceneObject* piece = world.findTemplate(one);
        ASSERT_NE(piece, nullptr) << one;
        EXPECT_NE(piece->get<UiImage>(), nullptr) << one;
    }
    ASSERT_NE(world.findTemplate("scrtxt"), nullptr);
}

// A binding either targets an object of the copy or finds a scene object by
// path when clicked (the run flow's wall "rstWall" lives outside the template).
struct Bound {
    const char* button;
    // Position in the button's onClick list, as one click can run several bindings: ButtonVolume
    // has ActiveSwitch.show at 0 and audioSlider.Star at 1.
    std::size_t index;
    // Null when the binding has no fixed object; such a row gives the name to look up in find, and
    // a row with a target leaves find empty.
    const char* target;
    const char* find;
    const char* component;
    const char* operation;
};

// The target is often not the button itself: item/close hides through the ActiveSwitch on shopBt,
// the one that shopBt's own click shows with. For that button only bindings 0 and 3 are listed, so
// 1 and 2 are not checked.
const Bound boundButtons[] = {
    {"Canvas/title/startBt", 0, "Canvas/title/startBt", "", "startt", "start"},
    {"Canvas/pauseBts/pause", 0, "Canvas/pauseBts/pause", "", "pauseBt", "pause"},
    {"Canvas/pauseBts/pusBt", 0, "Canvas/pauseBts/pusBt", "", "pauseBt", "pause"},
    {"Canvas/extra", 0, "Canvas/extra", "", "buttonX", "disActive"},
    {"Canvas/result/retry", 0, nullptr, "rstWall", "restart", "rest"},
    {"Canvas/result/rwdBt_heart", 0, "Canvas/result/rwdBt_heart", "", "netAdCall_vesk", "callAd"},
    {"Canvas/result/toTitle", 0, nullptr, "esc", "esc_vesk", "quit"},
    {"Canvas/aySure/yes", 0, nullptr, "esc", "esc_vesk", "quit"},
    {"Canvas/aySure/no", 0, "Canvas/aySure/no", "", "buttonX", "disActive"},
    {"Canvas/clr/box/next", 0, nullptr, "rstWall", "restart", "clr"},
    {"Canvas/eftxts/rwdBt/rwdBt_heart", 0, "Canvas/eftxts/rwdBt/rwdBt_heart", "", "netAdCall_vesk", "callAd"},
    {"Canvas/ButtonShare", 0, "Canvas/ButtonShare", "", "SharingBt", "sstart"},
    {"Canvas/ButtonSoundOx", 0, "Canvas/ButtonSoundOx", "", "buttonSoundOx", "check"},
    {"Canvas/ButtonSsImg/share", 0, "Canvas/ButtonShare", "", "SharingBt", "sShot"},
    {"Canvas/ButtonSsImg/close", 0, "Canvas/ButtonSsImg/close", "", "buttonX", "buttonXclick"},
    {"Canvas/title/ButtonVolume", 0, "Canvas/title/ButtonVolume", "", "ActiveSwitch", "show"},
    {"Canvas/title/ButtonVolume", 1, "Canvas/volume", "", "audioSlider", "Star"},
    {"Canvas/volume/box/close", 0, "Canvas/volume", "", "ActiveSwitch", "hide"},
    {"Canvas/title/shopBt", 0, "Canvas/title/shopBt", "", "ActiveSwitch", "show"},
    {"Canvas/title/item/left", 0, "Canvas/title/item", "", "uiItems", "Lbutton"},
    {"Canvas/title/item/right", 0, "Canvas/title/item", "", "uiItems", "Rbutton"},
    {"Canvas/title/item/close", 0, "Canvas/title/shopBt", "", "ActiveSwitch", "hide"},
    {"Canvas/title/item/close", 3, "Canvas/title/miniminiScroll View", "", "ActiveSwitch", "show"},
    {"Canvas/title/miniminiScroll View/buyok", 0, "Canvas/title/miniminiScroll View/buyok", "", "purcheBt_vesk", "Buyitem"},
};

TEST_F(UiTemplate, ButtonsCallTheirOperationsOnObjectsOfThePlacedCopyOrOnTheRunFlowsWall)
{
    for (const auto& b : boundButtons) {
        auto* button = at(b.button).get<UiButton>();
        ASSERT_NE(button, nullptr) << b.button;
        // Guards the indexing that follows. The row with index 3 on item/close, for example, needs
        // a list of at least four bindings.
        ASSERT_LT(b.index, button->onClick.size()) << b.button;
        const ButtonBinding& binding = button->onClick[b.index];
        if (b.target) {
            // Compares addresses, so another object of the same name does not pass.
            EXPECT_EQ(binding.target.get(), &at(b.target)) << b.button;
        } else {
            EXPECT_EQ(binding.target.get(), nullptr) << b.button;
        }
        EXPECT_EQ(binding.find, b.find) << b.button;
        EXPECT_EQ(binding.component, b.component) << b.button;
        EXPECT_EQ(binding.operation, b.operation) << b.button;
    }
}

// The panel opens with the stored levels applied; each slider then drives its
// own mixer parameter in decibels, and the left end of the track is off.
TEST_F(UiTemplate, TheVolumePanelOpensAndItsSlidersDriveTheMixer)
{
    // The state must exist before the click, because the click runs audioSlider.Star, after which
    // the mixer is expected to hold these levels. They are set after add(), since creating the
    // state loads its levels from the store and would overwrite them.
    auto& state = world.createObject("gameState").add<eventCon>();
    state.soundvol = -9;
    state.musicvol = -18;
    at("Canvas/title/ButtonVolume").get<UiButton>()->click();
    EXPECT_TRUE(at("Canvas/volume").activeSelf());
    // Starts at 1, above the top of the track, so a getFloat that wrote nothing could not pass.
    // The expected values that follow each differ from the one before (-9, -18, -20, -80, 0),
    // which keeps a stale reading from passing later as well.
    float decibels = 1;
    audio.mixer().getFloat("soundVol", decibels);
    EXPECT_FLOAT_EQ(decibels, -9);
    audio.mixer().getFloat("musicVol", decibels);
    EXPECT_FLOAT_EQ(decibels, -18);

    struct Case {
        const char* slider;
        const char* parameter;
        float value;
        float decibels;
    };
    // -20 goes through unchanged, while -30 must arrive as -80, the level for off. The last row
    // brings the same slider back from off to 0, the full level.
    const Case cases[] = {{"soundSlider", "soundVol", -20, -20}, {"musicSlider", "musicVol", -30, -80},
                          {"musicSlider", "musicVol", 0, 0}};
    for (const Case& c : cases) {
        auto* slider = at(std::string("Canvas/volume/box/") + c.slider).get<Slider>();
        ASSERT_NE(slider, nullptr) << c.slider;
        EXPECT_LE(slider->minValue, -24.5f) << "the track reaches the off level";
        EXPECT_EQ(slider->maxValue, 0);
        slider->setValue(c.value);
        audio.mixer().getFloat(c.parameter, decibels);
        EXPECT_FLOAT_EQ(decibels, c.decibels) << c.slider << " at " << c.value;
    }
    // Uses the ActiveSwitch on Canvas/volume, not the one on ButtonVolume that opened the panel,
    // so both have to act on the same object.
    at("Canvas/volume/box/close").get<UiButton>()->click();
    EXPECT_FALSE(at("Canvas/volume").activeSelf());
}

// The table of bound buttons looks only at index 0 of this button; the size checked here is what
// rules out an added binding.
TEST_F(UiTemplate, TheAwardPanelMovesOnThroughItsCloseButtonAlone)
{
    // buttonX.disActive on "extra" already calls restart.clr; a second binding would skip a stage.
    EXPECT_EQ(at("Canvas/extra").get<UiButton>()->onClick.size(), 1u);
}

TEST_F(UiTemplate, TheBackKeyClosesTheAwardPanelButNeverItsOwnQuestion)
{
    EXPECT_EQ(at("Canvas/extra").tag(), "UIs");
    EXPECT_NE(at("Canvas/aySure").tag(), "UIs");
}

TEST(UiTexts, EveryKeyOfTheTemplateExistsInEveryLanguage)
{
    std::set<std::string> keys;
    // Walks arrays and objects alike. Iterating a JSON object yields its values, so member names
    // are not taken for text keys. A string such as "^start" is kept as "start", and the set drops
    // repeats.
    std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& j) {
        if (j.is_string() && j.get<std::string>().starts_with("^")) keys.insert(j.get<std::string>().substr(1));
        if (j.is_structured()) {
            for (const auto& item : j) collect(item);
        }
    };
    collect(readJson(assets / "templates/ui.json"));
    // With no keys found, the loop over them would pass without checking anything.
    ASSERT_FALSE(keys.empty());

    std::set<std::string> english;
    // Kept in a variable because items() refers to the JSON it is called on; with a temporary, the
    // loop would read a destroyed object.
    const auto englishTable = readJson(assets / "texts/en.json");
    for (const auto& item : englishTable.items()) english.insert(item.key());
    for (const char* language : {"en", "ko", "ja"}) {
        const auto table = readJson(assets / "texts" / (std::string(language) + ".json"));
        for (const auto& key : keys) EXPECT_TRUE(table.contains(key)) << language << " lacks " << key;
        // Every language says everything the English table says.
        std::set<std::string> own;
        for (const auto& item : table.items()) {
            const auto& key = item.key();
            const auto& value = item.value();
            own.insert(key);
            // The type is tested first, since get<std::string>() throws on a number or null and
            // would end the test before the remaining entries are checked.
            EXPECT_TRUE(value.is_string() && !value.get<std::string>().empty()) << language << " " << key;
        }
        // Equal sets catch both a key the language lacks and one that English does not have. For
        // "en" the table is compared with itself, so there only the other checks count.
        EXPECT_EQ(own, english) << language;
    }
}

} // namespace
