/*
 * Loads well-formed scenes and compares the resulting world with the JSON, value by value. Most
 * tests share one scene that combines an included file, templates, overrides, a character grid and
 * references, and each looks at one side of the result. The rest write small files of their own to
 * check how names become paths, how scenes are switched at run time and how references reach
 * surviving objects. The last one reads a real asset with the engine's own component classes.
 */
#include "ContentFixture.hpp"

#include "platform/core/ContentError.hpp"

using namespace platform;
using namespace testing_support;

namespace {

// The tile has a depth of 2 and no other offset, which lets the grid test see that a template's z
// is kept when a cell sets x and y.
const char* commonTemplates = R"({
  "templates": {
    "coin": {"tag": "Coin", "components": [{"class": "Gauge", "label": "coin"}]},
    "tile": {"position": [0, 0, 2]}
  }
})";

// Layer names stand for their index in the list, so Ground is 2 and Player is 3. The player refers
// to Canvas/title, which comes later in the file, and the enemy refers to its own child by a path
// that starts with the template's name. The two chunks place the same grid, and the enemy inside
// it is itself a template with a child, so copies are nested.
const char* course = R"({
  "scene": "course",
  "settings": {"physics": {"layers": ["Default", "", "Ground", "Player"]}, "tags": ["Enemy"]},
  "include": ["templates/common.json"],
  "templates": {
    "enemy": {"tag": "Enemy", "layer": "Ground",
              "components": [{"class": "Probe", "count": 1, "target": "enemy/eye"}],
              "children": [{"name": "eye", "position": [0, 1]}]},
    "chunk": {"grid": {"cell": [2, 1], "origin": [10, 0], "legend": {"#": "tile", "E": "enemy", "o": "coin"},
                       "rows": ["..E.", "o   ", "####"]}}
  },
  "objects": [
    {"name": "player", "layer": "Player", "position": [1, 2],
     "components": [{"class": "Probe", "target": "Canvas/title"},
                    {"class": "Gauge", "enabled": false, "speed": 4, "offset": [1, 2, 3], "partner": "player"}]},
    {"template": "enemy", "name": "boss", "position": [5, 2], "active": false,
     "components": [{"class": "Probe", "count": 9}, {"class": "Gauge", "label": "extra"}]},
    {"template": "enemy"},
    {"name": "level", "position": [100, 0], "children": [{"template": "chunk"}, {"template": "chunk", "name": "chunk2"}]},
    {"name": "Canvas", "scale": 2, "children": [{"name": "title", "rotation": [0, 0, 90],
                                                 "components": [{"class": "Probe", "target": "template:coin"}]}]}
  ]
})";

class SceneLoaderTest : public ContentTest {
protected:
    // The include is written first because loading the course reads it from disk.
    void loadCourse()
    {
        write("templates/common.json", commonTemplates);
        load("scenes/course.json", course);
    }
};

TEST_F(SceneLoaderTest, BuildsTheSceneWithItsSettingsThenCreatesItsObjects)
{
    loadCourse();
    EXPECT_EQ(world.activeSceneName(), "course");
    // Index 2 is the third entry, the same number that objects on this layer report.
    EXPECT_EQ(world.sceneSettings()["physics"]["layers"][2], "Ground");
    EXPECT_EQ(world.sceneSettings()["tags"], nlohmann::json({"Enemy"}));
    SceneObject* player = world.find("player");
    ASSERT_NE(player, nullptr);
    // Player is the fourth layer name, so its index is 3.
    EXPECT_EQ(player->layer(), 3);
    // The file gives two numbers; the missing z becomes 0.
    EXPECT_EQ(player->localPosition(), (Vec3{1, 2, 0}));
    EXPECT_TRUE(player->activeInHierarchy());
    // Fields are set before the objects are created and enabled.
    EXPECT_NE(std::find(journal().begin(), journal().end(), "player:create"), journal().end());
    Gauge* gauge = player->get<Gauge>();
    ASSERT_NE(gauge, nullptr);
    EXPECT_FALSE(gauge->enabled());
    EXPECT_FLOAT_EQ(gauge->speed, 4);
    EXPECT_EQ(gauge->offset, (Vec3{1, 2, 3}));
    // The file names just an object, and the field receives the Probe found on it.
    EXPECT_EQ(gauge->partner.get(), player->get<Probe>());
    SceneObject* canvas = world.find("Canvas");
    // A single number for scale applies to the three axes.
    EXPECT_EQ(canvas->localScale(), (Vec3{2, 2, 2}));
    // The angle is compared with a tolerance because it may not come back as exactly 90.
    EXPECT_NEAR(world.findPath("Canvas/title")->localEulerAngles().z, 90, 1e-3);
}

TEST_F(SceneLoaderTest, ReferencesResolveForwardAndToTemplates)
{
    loadCourse();
    SceneObject* title = world.findPath("Canvas/title");
    ASSERT_NE(title, nullptr);
    // When the player is read its target does not exist yet, so references can be resolved only
    // once the objects have been built.
    EXPECT_EQ(world.find("player")->get<Probe>()->target.get(), title);
    SceneObject* coin = world.findTemplate("coin");
    ASSERT_NE(coin, nullptr);
    // The template: prefix points at the template itself and not at a placed copy.
    EXPECT_EQ(title->get<Probe>()->target.get(), coin);
    EXPECT_EQ(coin->tag(), "Coin");
    EXPECT_EQ(coin->get<Gauge>()->label, "coin");
}

TEST_F(SceneLoaderTest, PlacedTemplatesAreCopiesWithOverrides)
{
    loadCourse();
    // findPath reaches the boss even though it is inactive.
    SceneObject* boss = world.findPath("boss");
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->activeSelf());
    EXPECT_EQ(boss->tag(), "Enemy");
    // Nothing in the placement sets the layer; 2 is Ground, taken over from the template.
    EXPECT_EQ(boss->layer(), 2);
    EXPECT_EQ(boss->localPosition(), (Vec3{5, 2, 0}));
    // The Probe entry of the placement changes the copied Probe instead of adding a second one.
    // Its target, which the override does not mention, keeps the template's value.
    ASSERT_EQ(boss->getAll<Probe>().size(), 1u);
    EXPECT_EQ(boss->get<Probe>()->count, 9);
    // A reference inside the template points into the copy.
    EXPECT_EQ(boss->get<Probe>()->target.get(), boss->findChild("eye"));
    // The template has no Gauge, so this entry adds one to the boss alone.
    ASSERT_NE(boss->get<Gauge>(), nullptr);
    EXPECT_EQ(boss->get<Gauge>()->label, "extra");
    // An inactive copy waits for its hooks.
    EXPECT_EQ(std::find(journal().begin(), journal().end(), "boss:create"), journal().end());

    // Placed without a name, so the copy takes the name of its template.
    SceneObject* plain = world.find("enemy");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->get<Probe>()->count, 1);
    EXPECT_EQ(plain->get<Probe>()->target.get(), plain->findChild("eye"));
    EXPECT_EQ(plain->get<Gauge>(), nullptr);
    // The template itself is untouched by the overrides.
    EXPECT_EQ(world.findTemplate("enemy")->get<Probe>()->count, 1);
}

TEST_F(SceneLoaderTest, GridChunksPlaceCopiesAtTheirCellsTopRowHighest)
{
    loadCourse();
    SceneObject* chunk = world.findPath("level/chunk");
    ASSERT_NE(chunk, nullptr);
    std::vector<std::string> names;
    std::vector<Vec3> positions;
    for (const auto& cell : chunk->children()) {
        names.push_back(cell->name());
        positions.push_back(cell->localPosition());
    }
    // Cells are created row by row from the top and left to right within a row. Dots and spaces
    // leave their cells empty.
    EXPECT_EQ(names, (std::vector<std::string>{"enemy", "coin", "tile", "tile", "tile", "tile"}));
    // x is 10 plus 2 per column and y counts rows up from the bottom. The enemy in column 2 of the
    // top row gets 10 + 2 * 2 = 14 and 2; the coin in column 0 of the middle row gets 10 and 1.
    // The tiles lie at y 0 and keep their z of 2.
    EXPECT_EQ(positions, (std::vector<Vec3>{{14, 2, 0}, {10, 1, 0}, {10, 0, 2}, {12, 0, 2}, {14, 0, 2}, {16, 0, 2}}));
    EXPECT_EQ(chunk->children()[0]->get<Probe>()->target.get(), chunk->children()[0]->findChild("eye"));
    // The second copy of the chunk has cells of its own.
    SceneObject* second = world.findPath("level/chunk2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->childCount(), 6u);
    // Child 2 is the first tile, at 10 within the chunk. The level adds 100, giving a world x of
    // 110.
    EXPECT_EQ(second->child(2)->position(), (Vec3{110, 0, 2}));
}

TEST_F(SceneLoaderTest, SceneNamesAndFilesResolve)
{
    struct Case {
        const char* given;
        std::filesystem::path expected;
    };
    // A bare name is looked up in the scenes folder under the root with .json added. A name with
    // that ending or with a slash is taken as a path and stays as given.
    const Case cases[] = {
        {"", root / "scenes/veskelin.json"},
        {"veskelin", root / "scenes/veskelin.json"},
        {"bugBattle", root / "scenes/bugBattle.json"},
        {"level.json", "level.json"},
        {"tests/data/x", "tests/data/x"},
        {"/abs/scene.json", "/abs/scene.json"},
    };
    for (const Case& c : cases) EXPECT_EQ(loader.sceneFile(c.given), c.expected) << c.given;
}

TEST_F(SceneLoaderTest, SceneSwitchesAtRunTimeReadFilesAndABadFileKeepsTheOldScene)
{
    write("scenes/veskelin.json", R"({"objects": [{"name": "menu"}]})");
    write("scenes/broken.json", R"({"objects": [{"name": "x", "components": [{"class": "Nope"}]}]})");
    // From here the world fetches scenes by name through the loader, without the test handing it
    // any text.
    world.setSceneBuilder(loader.builder());
    world.loadSceneNow(SceneLoader::mainScene);
    EXPECT_EQ(world.activeSceneName(), "veskelin");
    world.loadScene("broken");
    // Unlike loadSceneNow above, loadScene is followed by frames in which the request is carried
    // out.
    frames();
    EXPECT_EQ(world.activeSceneName(), "veskelin");
    EXPECT_NE(world.find("menu"), nullptr);
    EXPECT_NE(log().lines().back().find("broken.json:1: object \"x\""), std::string::npos) << log().lines().back();
}

TEST_F(SceneLoaderTest, ReferencesReachObjectsThatSurvivedTheLastScene)
{
    SceneObject& music = world.createObject("music");
    // Without this the load would remove the object, and both the reference in the new scene and
    // the local music would have nothing to refer to.
    world.dontDestroyOnLoad(music);
    load("scenes/next.json", R"({"objects": [{"name": "menu", "components": [{"class": "Probe", "target": "music"}]}]})");
    // Comparing addresses shows that the reference reached the surviving object and not a new one
    // of the same name.
    EXPECT_EQ(world.find("menu")->get<Probe>()->target.get(), &music);
}

TEST_F(SceneLoaderTest, TheExampleSceneLoadsWithTheEngineClasses)
{
    // A registry of its own, since an asset may use engine classes that the fixture's loader does
    // not know, and an unknown class makes a load throw.
    ClassRegistry engine;
    registerEngineClasses(engine);
    SceneLoader assets(engine, VESKELIN_SOURCE_ASSETS);
    assets.loadScene(world, "test");
    EXPECT_EQ(world.activeSceneName(), "test");
    EXPECT_FALSE(world.allObjects().empty());
}

} // namespace
