// Pause and resume through the pause button and the overlay: the time scale,
// the overlay and the "music" mixer parameter.

#include "ui/MenuFixture.hpp"

#include <gtest/gtest.h>

using menu_test::MenuTest;

namespace {

TEST_F(MenuTest, PauseStopsGameTimeShowsTheOverlayAndSilencesTheMusic)
{
    inRun();
    runFrames(1);
    pauseButton().get<pauseBt>()->pause();
    EXPECT_EQ(scene().time().timeScale(), 0);
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_TRUE(pauseButton().activeSelf()) << "the overlay covers the button; it stays";
    EXPECT_EQ(musicDecibels(), platform::Mixer::kSilentDecibels);

    const double before = scene().time().gameTime();
    runFrames(30);
    EXPECT_EQ(scene().time().gameTime(), before) << "no game time passes while paused";
}

TEST_F(MenuTest, TheOverlayResumesAtTheBaseTimeScaleWithFullMusic)
{
    inRun();
    game().currentT = 18;
    scene().time().setTimeScale(19);  // a continue runs above or below the base
    pauseButton().get<pauseBt>()->pause();
    overlay.get<pauseBt>()->pause();
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_EQ(scene().time().timeScale(), 18);
    EXPECT_EQ(musicDecibels(), 0);
}

TEST_F(MenuTest, PausingLeavesThePlayersOwnMusicVolumeAlone)
{
    audio.mixer().setFloat("musicVol", -12);
    pauseButton().get<pauseBt>()->pause();
    overlay.get<pauseBt>()->pause();
    float volume = 0;
    audio.mixer().getFloat("musicVol", volume);
    EXPECT_EQ(volume, -12);
}

TEST_F(MenuTest, BackWhilePausedResumesAndRestoresTheMusic)
{
    inRun();
    pauseButton().get<pauseBt>()->pause();
    pressBack();
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_EQ(scene().time().timeScale(), 20);
    EXPECT_EQ(musicDecibels(), 0);
    EXPECT_FALSE(sure.activeSelf()) << "one press, one step";
}

} // namespace
