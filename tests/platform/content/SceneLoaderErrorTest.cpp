/*
 * Loads deliberately broken scenes and checks both the ContentError message and the state of the
 * world afterwards. A table row holds the scene text and the parts its message must contain;
 * GoogleTest turns the rows into separate tests of one shared body. That body runs after a setup
 * that fills the world with known content, so a failed load which changes something can be
 * noticed. Three plain tests at the end cover errors about whole files and about templates that
 * clash or contain one another.
 */
#include "ContentFixture.hpp"

#include "platform/core/ContentError.hpp"

using namespace platform;
using namespace testing_support;

namespace {

// One row of the table. The pointers refer to string literals, while file is a std::string because
// one row builds it by concatenation.
struct BadScene {
    const char* title;
    const char* text;
    const char* include;  // templates/common.json, or nullptr
    std::string file;     // the file the message must name
    // Counted from 1 at the opening brace of the text. Zero means that file already carries the
    // position and no line number is appended.
    int line;
    const char* object;  // nullptr when the problem has no object
    // Null in the malformed JSON row, where parsing fails before there is an object or a field to
    // name.
    const char* field;
    // Matched as a substring, so the message may say more around it.
    const char* problem;
};

// GoogleTest finds this overload through the namespace of BadScene and uses it to print the
// parameter. Without it a failing case would show the raw bytes of the struct.
void PrintTo(const BadScene& bad, std::ostream* out) { *out << bad.title; }

// Defined ahead of the table because badScenes copies both strings during static initialisation,
// which runs in order of definition within a file.
const std::string scene = "scenes/level.json";
const std::string common = "templates/common.json";

const BadScene badScenes[] = {
    {"unknown class", R"({
  "objects": [
    {"name": "Canvas", "children": [
      {"name": "title",
       "components": [{"class": "Probee"}]}
    ]}
  ]
})", nullptr, scene, 5, "Canvas/title", "class", "unknown component class \"Probee\""},
    {"unknown field", R"({
  "objects": [
    {"name": "player",
     "components": [
       {"class": "Probe",
        "cont": 3}]}
  ]
})", nullptr, scene, 6, "player", "cont", "Probe has no field \"cont\" (fields: count, target)"},
    {"wrong type", R"({
  "objects": [
    {"name": "Canvas", "children": [
      {"name": "title",
       "components": [{"class": "Gauge",
                       "speed": "fast"}]}
    ]}
  ]
})", nullptr, scene, 6, "Canvas/title", "speed", "expected a number, got a string"},
    {"reference to nothing", R"({
  "objects": [
    {"name": "player", "components": [{"class": "Probe", "target": "Canvas/title"}]},
    {"name": "Canvas", "children": [{"name": "titel"}]}
  ]
})", nullptr, scene, 3, "player", "target", "no object at \"Canvas/title\""},
    {"unknown template", R"({
  "templates": {"enemy": {}},
  "objects": [
    {"name": "course", "children": [
      {"template": "enemmy",
       "position": [3, 0]}]}
  ]
})", nullptr, scene, 5, "course/enemmy", "template", "unknown template \"enemmy\" (templates: enemy)"},
    {"malformed JSON", R"({
  "objects": [
    {"name": "a"}
    {"name": "b"}
  ]
})", nullptr, scene + ":4:5", 0, nullptr, nullptr, "malformed JSON: syntax error while parsing array"},
    {"unknown layer name", R"({
  "settings": {"physics": {"layers": ["Default", "Ground"]}},
  "objects": [
    {"name": "floor",
     "layer": "Grund"}
  ]
})", nullptr, scene, 5, "floor", "layer", "no layer named \"Grund\" in settings.physics.layers (layers: Default, Ground)"},
    {"grid character outside the legend", R"({
  "templates": {"tile": {}},
  "objects": [
    {"name": "chunk", "grid": {"cell": [1, 1], "legend": {"#": "tile"},
      "rows": ["..x.",
               "####"]}}
  ]
})", nullptr, scene, 5, "chunk", "grid", "row 1, column 3: 'x' is not in the legend"},
    {"unknown object key", R"({
  "objects": [
    {"name": "player",
     "postion": [1, 2]}
  ]
})", nullptr, scene, 4, "player", "postion", "unknown key"},
    {"mistake inside an included template", R"({
  "include": ["templates/common.json"],
  "objects": [{"template": "coin"}]
})", R"({
  "templates": {
    "coin": {"children": [{"name": "shine",
      "components": [{"class": "Probe", "count": 1.5}]}]}
  }
})", common, 4, "template:coin/shine", "count", "expected a whole number, got 1.5"},
    {"reference inside a template that leaves it", R"({
  "templates": {
    "enemy": {"components": [{"class": "Probe",
                              "target": "player"}]}
  },
  "objects": [{"name": "player"}]
})", nullptr, scene, 4, "template:enemy", "target", "no object at \"player\""},
};

// Also derives from WithParamInterface so that the ordinary content fixture can receive a BadScene
// through GetParam.
class SceneLoaderErrorTest : public ContentTest, public ::testing::WithParamInterface<BadScene> {
protected:
    std::string message;

    void SetUp() override
    {
        // A scene that must survive every failed load untouched.
        SceneObject& keeper = world.createObject("keeper");
        // A value set by hand, so that the check for 7 after the load shows the component itself
        // was kept and not rebuilt.
        keeper.add<Probe>().count = 7;
        // The inactive child checks that objects which are switched off survive too.
        world.createObject("door", &keeper).setActive(false);
        world.sceneSettings() = {{"tags", {"old"}}};
        // Drops what building these objects may have recorded, so entries found after the load
        // come from the load itself.
        journal().clear();
    }
};

TEST_P(SceneLoaderErrorTest, NamesFileLinePathAndFieldAndLeavesTheWorldAlone)
{
    const BadScene& bad = GetParam();
    // The included file has to be on disk before the load starts, because the scene refers to it
    // by path.
    if (bad.include) write(common, bad.include);
    const std::size_t objectsBefore = world.allObjects().size();
    try {
        load(scene, bad.text);
        // FAIL returns from the test, so the checks below run only with a caught message. An
        // exception of another type leaves the body and GoogleTest reports it as a failure.
        FAIL() << "no error";
    } catch (const ContentError& e) {
        message = e.what();
    }
    std::string place = (root / bad.file).string();
    if (bad.line > 0) place += ":" + std::to_string(bad.line) + ":";
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(message.rfind(place, 0), 0u) << message;
    if (bad.object) {
        // The quotes are part of the search, so the whole path must match: \"title\" alone does
        // not satisfy a row that expects \"Canvas/title\".
        EXPECT_NE(message.find("object \"" + std::string(bad.object) + "\""), std::string::npos) << message;
    }
    if (bad.field) {
        EXPECT_NE(message.find("field \"" + std::string(bad.field) + "\""), std::string::npos) << message;
    }
    EXPECT_NE(message.find(bad.problem), std::string::npos) << message;

    EXPECT_EQ(world.activeSceneName(), "test");
    EXPECT_EQ(world.allObjects().size(), objectsBefore);
    ASSERT_NE(world.find("keeper"), nullptr);
    EXPECT_EQ(world.find("keeper")->get<Probe>()->count, 7);
    EXPECT_NE(world.findPath("keeper/door"), nullptr);
    // These are the template names used in the table. Some rows define a template correctly and
    // fail later in the file, and even then it must not be left registered.
    EXPECT_EQ(world.findTemplate("enemy"), nullptr);
    EXPECT_EQ(world.findTemplate("coin"), nullptr);
    EXPECT_EQ(world.findTemplate("tile"), nullptr);
    EXPECT_EQ(world.sceneSettings(), nlohmann::json({{"tags", {"old"}}}));
    EXPECT_TRUE(journal().empty()) << "a hook ran during a failed load";
}

// GoogleTest accepts only letters, digits and underscores here, so \"unknown class\" becomes
// unknown_class. Names must also be unique, so two titles may not differ in punctuation alone.
std::string caseName(const ::testing::TestParamInfo<BadScene>& param)
{
    std::string name = param.param.title;
    for (char& c : name) {
        // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, SceneLoaderErrorTest, ::testing::ValuesIn(badScenes), caseName);

TEST_F(ContentTest, AMissingSceneFileIsNamed)
{
    try {
        loader.loadScene(world, "nowhere");
        FAIL() << "no error";
    } catch (const ContentError& e) {
        // The caller gave a bare name, but the message must show the path it was resolved to.
        EXPECT_NE(std::string(e.what()).find((root / "scenes/nowhere.json").string()), std::string::npos) << e.what();
    }
}

TEST_F(ContentTest, ATemplateThatCopiesItselfIsAnError)
{
    try {
        // Neither template names itself: a holds b and b holds a, so the check has to follow the
        // chain through both.
        load(scene, R"({"templates": {"a": {"children": [{"template": "b"}]}, "b": {"children": [{"template": "a"}]}}})");
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("would contain a copy of itself"), std::string::npos) << e.what();
    }
    EXPECT_EQ(world.findTemplate("a"), nullptr);
}

TEST_F(ContentTest, TwoTemplatesOfOneNameAreAnError)
{
    write(common, R"({"templates": {"coin": {}}})");
    try {
        load(scene, "{\"include\": [\"templates/common.json\"],\n \"templates\": {\"coin\": {}}}");
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find(":2: template \"coin\" is also defined at " + (root / common).string() + ":1"),
                  std::string::npos)
            << e.what();
    }
}

} // namespace
