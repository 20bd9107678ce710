/*
 * Checks what pressing the start button does to a waiting run: it switches the controller and
 * spawner on, swaps the title for the stage display, takes over the chosen stage, counts the start
 * in the store and begins the flare and music fades. Most tests call start directly; one goes
 * through Fire2 to cover the visibility condition. A second fixture adds the music objects, which
 * must exist before the button.
 */
#include "fx/lensFlareCon.hpp"
#include "platform/render/LensFlare.hpp"
#include "run/RunFixture.hpp"
#include "run/startt.hpp"

#include "platform/audio/AudioSource.hpp"
#include "ui/bgm.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

class StartTest : public run_test::RunTest {
protected:
    platform::SceneObject& title = world.createObject("title");
    startt& button = world.createObject("start", &title).add<startt>();

    // The controller and the spawner start switched off, so that a test finding them on knows the
    // button did it.
    StartTest()
    {
        stageList(0, 5);
        controller()->setEnabled(false);
        spawner->stt = 0;
    }
};

TEST_F(StartTest, StartsTheChosenStageWithFullStars)
{
    state->diffN = -1.5f;
    state->hdframeN = 0;
    state->miniN = 2;
    button.start();
    EXPECT_EQ(state->diffN, 0);
    EXPECT_EQ(state->sttminiN, 2);
    EXPECT_TRUE(controller()->enabled());
    EXPECT_EQ(spawner->stt, 1);
    EXPECT_EQ(spawner->hdframeChanN, 0);
    EXPECT_FALSE(title.activeSelf());
    EXPECT_TRUE(world.findPath("Canvas/stage")->activeSelf());
    EXPECT_TRUE(world.findPath("pauseBts/pause")->activeSelf());
    EXPECT_FLOAT_EQ(world.time().timeScale(), 20);  // untouched
}

TEST_F(StartTest, TheSunFlareDimsAwayAsTheRunBegins)
{
    // The backdrop stays inactive until both components are attached, so the controller can find
    // its flare when the object comes alive.
    auto& backdrop = world.createObject("Camera_bg");
    backdrop.setActive(false);
    auto& flare = backdrop.add<platform::LensFlare>();
    backdrop.add<lensFlareCon>();
    backdrop.setActive(true);
    button.start();
    frames(10);
    // Eleven steps of 0.002 from full brightness, one more than the ten frames stepped: 1 - 0.022
    // = 0.978.
    EXPECT_NEAR(flare.brightness, 1 - 11 * 0.002f, 1e-4f);
}

TEST_F(StartTest, EachStartAddsTheRunsStartedSoFarToGCount)
{
    // The nth start adds n, so the stored totals run 1, 1 + 2 = 3, 3 + 3 = 6. The title is shown
    // again each time because start hides it.
    for (int expected : {1, 3, 6}) {
        title.setActive(true);
        button.start();
        EXPECT_EQ(world.store().getInt("gCount"), expected);
    }
}

TEST_F(StartTest, GCountStopsAtItsLimit)
{
    // One below the limit: the first start adds 1 and reaches it exactly, the second would add 2
    // and overflow, so the value must stay put.
    world.store().setInt("gCount", std::numeric_limits<int>::max() - 1);
    for (int start = 0; start < 2; ++start) {
        title.setActive(true);
        button.start();
        EXPECT_EQ(world.store().getInt("gCount"), std::numeric_limits<int>::max());
    }
}

TEST_F(StartTest, Fire2StartsOnlyWhileTheButtonShows)
{
    // The button is a child of the title, so hiding the title takes the button off screen and the
    // press must have no effect.
    title.setActive(false);
    inputSystem.input().scriptKey("Fire2");
    frames(2);
    EXPECT_EQ(button.playN, 0);
    EXPECT_FALSE(controller()->enabled());

    title.setActive(true);
    inputSystem.input().scriptKey("Fire2");
    frames(2);
    EXPECT_EQ(button.playN, 1);
    EXPECT_TRUE(controller()->enabled());
}

TEST_F(StartTest, AStageBeyondTheTwelveStreamsTheNearest)
{
    // Only the spawner's stage is brought down to 11, the last index; the number in the shared
    // state is left at 14 and the mismatch is logged.
    state->hdframeN = 14;
    button.start();
    EXPECT_EQ(spawner->hdframeChanN, 11);
    EXPECT_EQ(state->hdframeN, 14);
    EXPECT_TRUE(logged("hdframeN 14 is outside"));
}

} // namespace

namespace {

// The music object exists before the button, which takes it when created.
class StartMusicTest : public run_test::RunTest {
protected:
    // Members are built in the order they are declared, so moving these below the button would
    // leave it without music to take.
    platform::SceneObject& music = world.createObject("bgm");
    platform::AudioSource& source = music.add<platform::AudioSource>();
    bgm& player = music.add<bgm>();
    platform::SceneObject& title = world.createObject("title");
    startt& button = world.createObject("start", &title).add<startt>();

    static platform::Asset<platform::SoundClip> track(const std::string& name)
    {
        return {name, std::make_shared<platform::SoundClip>()};
    }
};

TEST_F(StartMusicTest, TheRunStartFadesTheTitleTrackIntoARunTrack)
{
    stageList(0, 5);
    player.title = track("title");
    player.ingame = {track("run1")};
    source.clip = player.title;
    source.volume = 1;
    button.start();
    // The first fade step happens inside start itself, before a frame has passed.
    EXPECT_LT(source.volume, 1) << "the title track fades out first";
    EXPECT_EQ(source.clip.name, "title");
    // Ten steps take one second, or 50 frames, which leaves ten to spare before the new track is
    // checked at full volume.
    frames(60);  // ten fade steps of 0.1 s real time each
    EXPECT_EQ(source.clip.name, "run1");
    EXPECT_EQ(source.volume, 1);
    EXPECT_FALSE(player.ingamee);
}

} // namespace
