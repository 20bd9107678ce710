/*
 * Dumps worlds to JSON and checks the values, the order of keys and the repeatability of the
 * output. The fixture builds a small hierarchy by hand that has an inactive branch and references
 * between objects. Tests then add extras, a second behaviour or some frames, call dumpState and
 * look objects up by path. Ordered JSON is used throughout because it keeps keys as they were
 * inserted, so their order can be compared.
 */
#include "ContentFixture.hpp"

#include "platform/content/StateDump.hpp"

using namespace platform;
using namespace testing_support;
using Ordered = nlohmann::ordered_json;

namespace {

// Returns the keys in stored order, which lets a single comparison check both their presence and
// their sequence.
std::vector<std::string> keys(const Ordered& object)
{
    std::vector<std::string> out;
    for (const auto& [key, _] : object.items()) out.push_back(key);
    return out;
}

// Scans the list and returns the first entry with this path, or nullptr. The pointer leads into
// the dump, so the dump must outlive it and must not be a temporary. Siblings of the same name
// share a path, and then the earliest one is found.
const Ordered* objectAt(const Ordered& dump, const std::string& path)
{
    for (const auto& o : dump["objects"]) {
        if (o["path"] == path) return &o;
    }
    return nullptr;
}

// The objects are created by member initialisers, which run in order of declaration after the base
// has set up the world. A parent must therefore be declared above its children.
class StateDumpTest : public ContentTest {
protected:
    SceneObject& canvas = world.createObject("Canvas");
    SceneObject& title = world.createObject("title", &canvas);
    SceneObject& hidden = world.createObject("hidden", &canvas);
    SceneObject& inner = world.createObject("inner", &hidden);

    StateDumpTest()
    {
        canvas.setLocalPosition({10, 20, 0});
        title.setLocalPosition({1, 2, 3});
        title.setLocalScale({2, 3, 1});
        title.setLayer(5);
        title.setTag("Title");
        Probe& probe = title.add<Probe>();
        probe.count = 3;
        // Points into the inactive branch, so the dump has to print a path for a target that is
        // switched off.
        probe.target = inner.ref();
        Gauge& gauge = title.add<Gauge>();
        gauge.setEnabled(false);
        gauge.label = "hi";
        // A reference to a component, in contrast to the object reference in target.
        gauge.partner = probe.ref<Probe>();
        // Deactivates inner through its parent while inner's own flag stays true, which separates
        // active from activeSelf in the dump.
        hidden.setActive(false);
        inner.add<Probe>();
    }
};

TEST_F(StateDumpTest, HasTheDocumentedShape)
{
    frames(3);
    // Set after the frames have run, so they still used the earlier scale and only the reported
    // timeScale changes.
    world.time().setTimeScale(2);
    logLine("dump test line");
    DumpExtras extras;
    // The extras are callbacks that supply the parts of the dump the world does not provide by
    // itself.
    extras.state = [this] { return dumpFields(*title.get<Probe>()); };
    extras.settings = [] { return nlohmann::json{{"heartN", {{"type", "int"}, {"value", 2}}}}; };
    // An empty optional means that the object has no text; here title is the one object that has
    // some.
    extras.text = [this](SceneObject& o) -> std::optional<std::string> {
        if (&o == &title) return "Hello";
        return std::nullopt;
    };
    extras.services = [] { return nlohmann::json{{"opened", nlohmann::json::array()}}; };
    Ordered dump = dumpState(world, extras);

    EXPECT_EQ(keys(dump), (std::vector<std::string>{"frame", "realTime", "gameTime", "timeScale", "scene", "state", "settings",
                                                    "objects", "log", "services"}));
    EXPECT_EQ(dump["frame"], 3);
    // Three frames of 0.02 seconds make 0.06.
    EXPECT_NEAR(dump["realTime"].get<double>(), 0.06, 1e-9);
    EXPECT_EQ(dump["timeScale"], 2.0);
    EXPECT_EQ(dump["scene"], "test");
    // dumpFields gives just the declared fields. The enabled flag appears in the behaviours
    // section below but not here.
    EXPECT_EQ(dump["state"], Ordered({{"count", 3}, {"target", "Canvas/hidden/inner"}}));
    EXPECT_EQ(dump["settings"]["heartN"]["value"], 2);
    EXPECT_EQ(dump["settings"]["heartN"]["type"], "int");
    EXPECT_EQ(dump["log"].back(), "dump test line");
    EXPECT_TRUE(dump["services"]["opened"].is_array());

    const Ordered* t = objectAt(dump, "Canvas/title");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(keys(*t), (std::vector<std::string>{"path", "name", "tag", "layer", "active", "activeSelf", "position", "scale",
                                                  "text", "behaviours"}));
    EXPECT_EQ((*t)["name"], "title");
    EXPECT_EQ((*t)["tag"], "Title");
    EXPECT_EQ((*t)["layer"], 5);
    // Positions are in world space: the canvas at (10, 20, 0) plus the local (1, 2, 3) gives (11,
    // 22, 3).
    EXPECT_EQ((*t)["position"], Ordered({11.0, 22.0, 3.0}));
    EXPECT_EQ((*t)["scale"], Ordered({2.0, 3.0, 1.0}));
    EXPECT_EQ((*t)["text"], "Hello");
    const Ordered& behaviours = (*t)["behaviours"];
    // Behaviours appear in the order in which they were added to the object.
    EXPECT_EQ(keys(behaviours), (std::vector<std::string>{"Probe", "Gauge"}));
    EXPECT_EQ(keys(behaviours["Probe"]), (std::vector<std::string>{"enabled", "count", "target"}));
    EXPECT_EQ(behaviours["Probe"]["enabled"], true);
    EXPECT_EQ(behaviours["Probe"]["count"], 3);
    EXPECT_EQ(behaviours["Probe"]["target"], "Canvas/hidden/inner");
    EXPECT_EQ(keys(behaviours["Gauge"]), (std::vector<std::string>{"enabled", "speed", "label", "offset", "armed", "partner"}));
    EXPECT_EQ(behaviours["Gauge"]["enabled"], false);
    EXPECT_EQ(behaviours["Gauge"]["label"], "hi");
    EXPECT_EQ(behaviours["Gauge"]["offset"], Ordered({0.0, 0.0, 0.0}));
    // A component reference is written as the path of the object that holds it, without the class.
    EXPECT_EQ(behaviours["Gauge"]["partner"], "Canvas/title");
}

TEST_F(StateDumpTest, ListsInactiveObjectsInHierarchyOrder)
{
    Ordered dump = dumpState(world);
    std::vector<std::string> paths;
    for (const auto& o : dump["objects"]) paths.push_back(o["path"]);
    // A parent comes before its children, and a branch is finished before the next sibling starts.
    // Inactive objects are listed as well.
    EXPECT_EQ(paths, (std::vector<std::string>{"Canvas", "Canvas/title", "Canvas/hidden", "Canvas/hidden/inner"}));
    const Ordered& h = *objectAt(dump, "Canvas/hidden");
    EXPECT_EQ(h["active"], false);
    EXPECT_EQ(h["activeSelf"], false);
    const Ordered& i = *objectAt(dump, "Canvas/hidden/inner");
    EXPECT_EQ(i["active"], false);
    // Its own flag is still set; only the parent makes it inactive.
    EXPECT_EQ(i["activeSelf"], true);
    EXPECT_FALSE(i.contains("text"));
    // An unset reference is written as null, so the key stays present.
    EXPECT_EQ(i["behaviours"]["Probe"]["target"], nullptr);
    // Without extras these sections are empty objects and are not left out, so a reader can rely
    // on the keys.
    EXPECT_EQ(dump["state"], Ordered::object());
    EXPECT_EQ(dump["settings"], Ordered::object());
    EXPECT_EQ(dump["services"], Ordered::object());
}

TEST_F(StateDumpTest, TwoBehavioursOfOneClassAreBothKept)
{
    // The fixture already gave inner one Probe, so this is the second. JSON keys must differ,
    // hence the numbered name, which starts at 2.
    inner.add<Probe>().count = 5;
    const Ordered dump = dumpState(world);
    const Ordered& i = *objectAt(dump, "Canvas/hidden/inner");
    EXPECT_EQ(keys(i["behaviours"]), (std::vector<std::string>{"Probe", "Probe#2"}));
    EXPECT_EQ(i["behaviours"]["Probe#2"]["count"], 5);
}

TEST_F(StateDumpTest, TheSameWorldGivesTheSameDump)
{
    frames(2);
    // Comparing the text instead of the values makes a change in key order count as a difference
    // too.
    EXPECT_EQ(dumpState(world).dump(), dumpState(world).dump());
}

TEST_F(ContentTest, TwoWorldsLoadedFromOneFileDumpAlike)
{
    const auto file = write("scenes/same.json", R"({
      "templates": {"spark": {"components": [{"class": "Probe", "target": "spark"}],
                              "children": [{"name": "glow", "components": [{"class": "Gauge", "speed": 0.1}]}]}},
      "objects": [{"name": "row", "grid": {"cell": [1.5, 1], "legend": {"*": "spark"}, "rows": ["*.*", ".*."]}},
                  {"name": "ui", "active": false, "children": [{"name": "label"}]}]
    })");
    World other;
    // Both worlds are filled from the same file by the same loader, so a difference between the
    // dumps would have to come from state outside the file.
    loader.loadSceneFile(world, file);
    loader.loadSceneFile(other, file);
    world.makeCurrent();
    Ordered a = dumpState(world);
    Ordered b = dumpState(other);
    // The log is kept out of the comparison; the remaining sections must match character for
    // character.
    a.erase("log");
    b.erase("log");
    EXPECT_EQ(a.dump(), b.dump());
    // The template refers to itself as spark, and in the copy this becomes the path of the copy.
    // Three cells share that path, and the lookup takes the first.
    EXPECT_EQ((*objectAt(a, "row/spark"))["behaviours"]["Probe"]["target"], "row/spark");
}

} // namespace
