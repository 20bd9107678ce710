/*
 * Tests the path from animation JSON to a usable set. One test reads a valid document and checks
 * the parsed fields, one feeds in broken documents and checks the error text, and one loads the
 * real assets and plays them. The first two go through makeSet and the fixture's blank sprites,
 * while the last registers the sprites from disk before it loads the sets that name them.
 */
#include "platform/anim/AnimationSetLoader.hpp"

#include "platform/anim/AnimFixture.hpp"
#include "platform/core/ContentError.hpp"
#include "platform/render/PixelArt.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing_support::AnimFixture;

class AnimationSetLoaderTest : public AnimFixture {};

TEST_F(AnimationSetLoaderTest, ReadsClipsStatesAndTransitions)
{
    // The input is deliberately out of order: the event at 0.5 s comes before the one on frame 1,
    // and state "b" comes before "a". This way the checks on sorting and on the default state
    // can't pass by keeping file order.
    const auto set = makeSet(R"({
      "clips": {"walk": {"frames": ["a0", "a1", "a2"], "fps": 5, "loop": false,
                         "events": [{"time": 0.5, "operation": "late"}, {"frame": 1, "operation": "step", "arg": "x"}]}},
      "parameters": {"hp": 3}, "triggers": ["hit"],
      "states": {"b": {"clip": "walk", "speed": 2}, "a": {"clip": "walk"}},
      "transitions": [{"from": "any", "to": "b", "conditions": ["hit", {"parameter": "hp", "less": 1}, "exit"]}]
    })", "walker.json");
    EXPECT_EQ(set->name, "walker");
    ASSERT_EQ(set->clips.size(), 1u);
    const auto& clip = set->clips[0];
    // Three frames at 5 fps last 3 / 5 = 0.6 s.
    EXPECT_DOUBLE_EQ(clip.length(), 0.6);
    ASSERT_EQ(clip.events.size(), 2u);
    EXPECT_EQ(clip.events[0].operation, "step"); // sorted by time: frame 1 is 0.2 s
    EXPECT_EQ(std::get<std::string>(clip.events[0].arg), "x");
    // The clip doesn't loop, so a time far past 0.6 s stays on index 2 instead of wrapping.
    EXPECT_EQ(clip.frameAt(10), 2u); // holds the last frame
    EXPECT_EQ(set->states[set->defaultState].name, "a"); // first by name
    ASSERT_EQ(set->transitions.size(), 1u);
    // "any" is stored as an empty from, not as a state of that name.
    EXPECT_FALSE(set->transitions[0].from);
    ASSERT_EQ(set->transitions[0].conditions.size(), 3u);
    EXPECT_EQ(set->transitions[0].conditions[1].kind, platform::ConditionKind::Less);
}

TEST_F(AnimationSetLoaderTest, MistakesNameTheFileAndThePlace)
{
    struct Case {
        const char* json;
        std::vector<const char*> fragments;
    };
    const std::string states = R"("states": {"s": {"clip": "c"}})";
    // Each row pairs a document with pieces of text its error must contain. Places are counted
    // from 1 in the messages: the lone [0.5] in the second position is "scale key 2". Indexes
    // inside the JSON count from 0, so an event on frame 1 of a one-frame clip is already outside
    // it.
    const Case cases[] = {
        {R"({"clips": {"c": {"frames": ["a0", "ghost"]}}, "states": {"s": {"clip": "c"}}})",
         {"bad.json", "clip \"c\"", "sprite named \"ghost\""}},
        {R"({"clips": {"c": {"frames": []}}, "states": {"s": {"clip": "c"}}})", {"clip \"c\"", "frames"}},
        {R"({"clips": {"c": {"frames": ["a0"], "fps": 0}}, "states": {"s": {"clip": "c"}}})", {"clip \"c\"", "fps"}},
        {R"({"clips": {"c": {"frames": ["a0"], "events": [{"frame": 1, "operation": "x"}]}}, "states": {"s": {"clip": "c"}}})",
         {"clip \"c\", event 1", "outside"}},
        {R"({"clips": {"c": {"frames": ["a0"], "events": [{"frame": 0}]}}, "states": {"s": {"clip": "c"}}})",
         {"event 1", "\"operation\" is required"}},
        {R"({"clips": {"c": {"frames": ["a0"]}}, "states": {"s": {"clip": "d"}}})", {"state \"s\"", "no clip named \"d\""}},
        {R"({"clips": {"c": {"frames": ["a0"]}}, "states": {"s": {"clip": "c"}}, "default": "t"})", {"no state named \"t\""}},
        {R"({"clips": {"c": {"frames": ["a0"]}}, "states": {"s": {"clip": "c"}},
             "transitions": [{"from": "s", "to": "s", "conditions": ["go"]}]})",
         {"transition 1", "no trigger named \"go\""}},
        {R"({"clips": {"c": {"frames": ["a0"]}}, "states": {"s": {"clip": "c"}},
             "transitions": [{"from": "s", "to": "s", "conditions": [{"parameter": "p", "equals": 1}]}]})",
         {"transition 1", "no parameter named \"p\""}},
        {R"({"clips": {"c": {"frames": ["a0"]}}, "parameters": {"p": 0}, "states": {"s": {"clip": "c"}},
             "transitions": [{"from": "s", "to": "s", "conditions": [{"parameter": "p", "equals": 1, "less": 2}]}]})",
         {"transition 1", "exactly one comparison"}},
        {R"({"clips": {"c": {"frames": ["a0"]}}, "triggers": ["exit"], "states": {"s": {"clip": "c"}}})", {"\"exit\""}},
        {R"({"clips": {"c": {"frames": ["a0"], "lop": true}}, "states": {"s": {"clip": "c"}}})", {"clip \"c\"", "unknown key \"lop\""}},
        {R"({"clips": {"c": {"scale": [[0, 1], [0.5]]}}, "states": {"s": {"clip": "c"}}})", {"scale key 2", "[time, value]"}},
        {R"({"clips": {"c": {"scale": [[0, 1], [0, 2]]}}, "states": {"s": {"clip": "c"}}})", {"scale key 2", "rise"}},
        {R"({"clips": {"c": {"scale": [[0, 1], [1, 0]]}}, "states": {"s": {"clip": "c"}}})", {"scale key 2", "above 0"}},
        {R"({"clips": {"c": {"scale": [[0, 1]]}}, "states": {"s": {"clip": "c"}}})", {"clip \"c\"", "after time 0"}},
        {R"({"clips": {"c": {"frames": ["a0"], "scale": [[0, 1], [0.5, 2]]}}, "states": {"s": {"clip": "c"}}})",
         {"clip \"c\"", "after the clip's end"}},
        {R"({"clips": {"c": {"fps": 4}}, "states": {"s": {"clip": "c"}}})", {"clip \"c\"", "frames"}},
        {R"({"clips": {"c": {"color": [[0, [1, 1]], [1, [1, 1, 1]]]}}, "states": {"s": {"clip": "c"}}})", {"color key 1", "[r, g, b]"}},
        {R"({"clips": {"c": {"color": [[0, [1, 1, 2]], [1, [1, 1, 1]]]}}, "states": {"s": {"clip": "c"}}})", {"color key 1", "0 to 1"}},
        {R"({"clips": {"c": {"frames": ["a0"]}}})", {"bad.json", "states"}},
        {R"({"clips": )", {"bad.json", "not valid JSON"}},
    };
    for (const Case& c : cases) {
        // Adds the document to any failure in this pass, since all rows share the same assertions.
        SCOPED_TRACE(c.json);
        try {
            makeSet(c.json, "bad.json");
            // Reached only if the parser accepted the document. The failure is recorded without
            // leaving the loop, so the remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const platform::ContentError& e) {
            // Fragments are searched for one by one, so the wording between them can change
            // without breaking the test.
            for (const char* fragment : c.fragments) EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
        }
    }
}

TEST_F(AnimationSetLoaderTest, LoadsTheStarterSetFromTheAssetsFolder)
{
    const std::string assets = VESKELIN_SOURCE_ASSETS;
    // Every set of the folder is loaded, so every sprite file is needed.
    for (const auto& file : std::filesystem::directory_iterator(assets + "/sprites")) {
        // One file can yield several sprites, and each is registered under its own name, which is
        // the name the clips refer to.
        for (auto& [name, sprite] : platform::loadPixelArt(file.path())) {
            auto asset = std::make_shared<platform::SpriteAsset>();
            asset->name = name;
            asset->sprite = sprite;
            world.resources().add<platform::SpriteAsset>(name, asset);
        }
    }
    // Must follow the sprite loop, because a clip that names an unregistered sprite is an error,
    // as the "ghost" row above shows.
    platform::loadAnimationSets(world, assets + "/animations");
    auto set = world.resources().find<platform::AnimationSet>("test");
    // Stops here if the set is absent, since the animator checks below would mean nothing without
    // it.
    ASSERT_TRUE(set);
    animator.setAnimationSet({"test", set});
    EXPECT_EQ(animator.currentState(), "idle");
    animator.setTrigger("flip");
    // One update is enough for the trigger to be seen, the state to change and the new state's
    // sprite to be shown.
    frames(1);
    EXPECT_EQ(animator.currentState(), "flip");
    EXPECT_EQ(shownNow(), "animTestFlip");
}

} // namespace
