// The main scene's start-up: time scale, the opening story or the title by
// what was played and seen, the title music, and the screen and frame rate
// around background and focus changes.

#include "platform/audio/AudioSource.hpp"
#include "platform/render/RenderSystem.hpp"
#include "services/starter_vesk.hpp"
#include "ui/SoundFixture.hpp"
#include "ui/bgm.hpp"

#include <gtest/gtest.h>

namespace {

// Builds the main scene's objects around a starter that stays dormant on an inactive object until
// launch() switches it on. A test can therefore change the store, the state or the starter's
// fields before start-up reads them.
class StartUp : public ui_test::SoundTest {
public:
    platform::SceneObject& canvas = world.createObject("Canvas");
    platform::SceneObject& title = world.createObject("title", &canvas);
    platform::SceneObject& story = world.createObject("story_full", &canvas);
    platform::SceneObject& music = world.createObject("bgm");
    platform::SceneObject& holder = world.createObject("starter");
    // Created when the test has arranged the launch.
    starter_vesk& starter = inactive(holder).add<starter_vesk>();

    // Switches the object off before the component is added; the other way round, start-up could
    // run before the test had set anything. It is static because a member initialiser uses it
    // while the fixture is still being built.
    static platform::SceneObject& inactive(platform::SceneObject& object)
    {
        object.setActive(false);
        return object;
    }

    StartUp()
    {
        story.setActive(false);
        auto& source = music.add<platform::AudioSource>();
        source.playOnAwake = false;
        // Differs from the "title" clip given to bgm, so that a change of track can be seen.
        source.clip = clip("menu");
        auto& player = music.add<bgm>();
        player.title = clip("title");
    }

    void launch()
    {
        holder.setActive(true);
        frames();
    }
};

TEST_F(StartUp, TheOpeningStoryShowsUntilARunHasBeenPlayedAndTheStorySeen)
{
    struct Case {
        const char* name;
        int playTotalCount;
        int stry;  // -1: no entry
        bool titleShownBefore;
        bool storyShown;
    };
    // The title appears only when both conditions hold: 4 runs with stry 0 still show the story,
    // while 4 runs with stry 1 show the title, even if it was hidden before.
    const Case cases[] = {
        {"first launch", 0, -1, true, true},
        {"story seen, nothing played", 0, 1, true, true},
        {"played, story not seen", 4, 0, true, true},
        {"played and seen", 4, 1, true, false},
        {"played and seen, title hidden", 4, 1, false, false},
    };
    for (const Case& c : cases) {
        // Removes the entry that the previous row's story left behind, so that -1 really means no
        // entry.
        world.store().deleteAll();
        if (c.stry >= 0) world.store().setInt("stry", c.stry);
        state.playTotalCount = c.playTotalCount;
        title.setActive(c.titleShownBefore);
        story.setActive(false);
        holder.setActive(false);
        // Each row needs a new starter to go through start-up again. The fixture's own holder
        // stays inactive, so only this one acts.
        auto& fresh = world.createObject("starter");
        fresh.setActive(false);
        fresh.add<starter_vesk>();
        fresh.setActive(true);
        frames();
        EXPECT_EQ(story.activeSelf(), c.storyShown) << c.name;
        EXPECT_EQ(title.activeSelf(), !c.storyShown) << c.name;
        // Showing the story marks it as seen, so the first launch goes from no entry to 1.
        EXPECT_EQ(world.store().getInt("stry"), c.storyShown ? 1 : c.stry) << c.name;
        world.destroy(fresh);
        frames();
    }
}

TEST_F(StartUp, TheBaseTimeScaleComesFromTsAndTakesEffectInTheNextFrame)
{
    // Works because the holder is still inactive: start-up has not read ts yet.
    starter.ts = 7;
    launch();
    EXPECT_FLOAT_EQ(world.time().timeScale(), 7);
    EXPECT_FLOAT_EQ(state.currentT, 7);
    // A separate starter_vesk is built here because the fixture's own ts has been overwritten with
    // 7.
    EXPECT_FLOAT_EQ(starter_vesk().ts, 20) << "the default";
}

TEST_F(StartUp, CreationKeepsTheScreenAwakeAtFiftyFramesAndStartsTheTitleMusic)
{
    // Both settings are first given values that start-up must change, so the checks cannot pass on
    // what was there before.
    world.time().setTargetFrameRate(starter_vesk::platformFrameRate);
    world.time().setScreenMayDim(true);
    launch();
    EXPECT_EQ(starter.cvs.get(), &canvas);
    EXPECT_FALSE(world.time().screenMayDim());
    EXPECT_EQ(world.time().targetFrameRate(), 50);
    EXPECT_FALSE(starter.time.empty());
    ASSERT_TRUE(music.get<bgm>()->isSequenceRunning("playAu")) << "the menu track fades out first";
    frames(120);
    EXPECT_EQ(music.get<platform::AudioSource>()->clip.name, "title");
}

TEST_F(StartUp, BackgroundAndFocusChangesHandTheScreenAndFrameRateBackAndForth)
{
    launch();
    struct Step {
        const char* event;
        bool mayDim;
        int fps;
    };
    const Step steps[] = {
        {"pause", true, -1}, {"focus", false, 50}, {"resume", true, -1},
        {"blur", false, 50}, {"quit", true, -1},
    };
    // The steps share one world, so each starts from what the last one left. Resume comes after
    // focus and must turn 50 back into -1, just as pause does; blur likewise gives the same result
    // as focus.
    for (const Step& s : steps) {
        const std::string event = s.event;
        if (event == "pause") world.applicationPause(true);
        if (event == "resume") world.applicationPause(false);
        if (event == "focus") world.applicationFocus(true);
        if (event == "blur") world.applicationFocus(false);
        if (event == "quit") world.applicationQuit();
        EXPECT_EQ(world.time().screenMayDim(), s.mayDim) << s.event;
        EXPECT_EQ(world.time().targetFrameRate(), s.fps) << s.event;
    }
}

// Built as a scene file is, so that the scene's own render settings are in
// place before the starter is created and do not overwrite its change.
TEST_F(StartUp, TheFogTakesTheSceneAmbientColourAndKeepsItsStrength)
{
    platform::RenderSystem render{world};
    world.addSubsystem(render);
    world.beginSceneBuild("main");
    world.createObject("starter").add<starter_vesk>();
    // The fog's colour channels are 0x1a, about 0.1, far from the ambient values, so a fog left
    // unchanged would fail. Its alpha 0x4c is 76 of 255, about 0.3, and must survive.
    world.sceneSettings() = {{"render", {{"fogColor", "#1a1a1a4c"}, {"ambientColor", {0.9, 0.8, 0.7}}}}};
    world.finishSceneBuild();
    const platform::Color fog = render.settings().fogColor;
    EXPECT_FLOAT_EQ(fog.r, 0.9f);
    EXPECT_FLOAT_EQ(fog.g, 0.8f);
    EXPECT_FLOAT_EQ(fog.b, 0.7f);
    EXPECT_NEAR(fog.a, 0x4c / 255.0f, 1e-3) << "the fog keeps its strength";
    // The render system is local to this test and goes away before the fixture's world does, so it
    // has to be unregistered here.
    world.removeSubsystem(render);
}

} // namespace
