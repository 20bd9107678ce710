#include "fx/lensFlareCon.hpp"
#include "platform/render/LensFlare.hpp"
#include "run/RunFixture.hpp"
#include "run/startt.hpp"

#include <gtest/gtest.h>

namespace {

class StartTest : public run_test::RunTest {
protected:
    platform::SceneObject& title = world.createObject("title");
    startt& button = world.createObject("start", &title).add<startt>();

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
    auto& camera = world.createObject("Camera_bg");
    camera.setActive(false);
    auto& flare = camera.add<platform::LensFlare>();
    camera.add<lensFlareCon>();
    camera.setActive(true);
    button.start();
    frames(10);
    EXPECT_NEAR(flare.brightness, 1 - 11 * 0.002f, 1e-4f);
}

TEST_F(StartTest, EachStartAddsTheRunsStartedSoFarToGCount)
{
    for (int expected : {1, 3, 6}) {
        title.setActive(true);
        button.start();
        EXPECT_EQ(world.store().getInt("gCount"), expected);
    }
}

TEST_F(StartTest, Fire2StartsOnlyWhileTheButtonShows)
{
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
    state->hdframeN = 14;
    button.start();
    EXPECT_EQ(spawner->hdframeChanN, 11);
    EXPECT_EQ(state->hdframeN, 14);
    EXPECT_TRUE(logged("hdframeN 14 is outside"));
}

} // namespace
