// Pause and resume through the pause button and the overlay: the time scale,
// the overlay and the "music" mixer parameter.

#include "ui/MenuFixture.hpp"

#include "platform/settings/DesktopSettings.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using menu_test::MenuTest;

namespace {

// Checks the scale, overlay and mixer straight after pause() with no frame in between, so the call
// itself has to do the work.
TEST_F(MenuTest, PauseStopsGameTimeShowsTheOverlayAndSilencesTheMusic)
{
    inRun();
    runFrames(1);
    pauseButton().get<pauseBt>()->pause();
    EXPECT_EQ(scene().time().timeScale(), 0);
    EXPECT_TRUE(overlay.activeSelf());
    EXPECT_TRUE(pauseButton().activeSelf()) << "the overlay covers the button; it stays";
    EXPECT_EQ(musicDecibels(), platform::Mixer::kSilentDecibels);

    // Exact equality across thirty frames: even one frame with a tiny non-zero game delta would
    // fail.
    const double before = scene().time().gameTime();
    runFrames(30);
    EXPECT_EQ(scene().time().gameTime(), before) << "no game time passes while paused";
}

TEST_F(MenuTest, TheOverlayResumesAtTheBaseTimeScaleWithFullMusic)
{
    inRun();
    // The base scale (18) and the scale of the moment (19) differ on purpose. A resume that
    // restored the scale seen at the pause would give 19.
    game().currentT = 18;
    scene().time().setTimeScale(19);  // a continue runs above or below the base
    pauseButton().get<pauseBt>()->pause();
    // The overlay carries its own pauseBt, and the same pause() call that stopped the game on the
    // button resumes it here.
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
    // Starts at 0, so if getFloat wrote nothing the comparison with -12 would fail rather than
    // pass by luck.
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
    // One back press must not both close the overlay and go on to open the next panel.
    EXPECT_FALSE(sure.activeSelf()) << "one press, one step";
}

// The desktop's pause: the menu button and the window's focus.
class DesktopPauseTest : public MenuTest {
protected:
    std::filesystem::path dir = testing_support::tempDir("veskelin-desktop-pause");
    std::unique_ptr<platform::DesktopSettings> settings;

    DesktopPauseTest()
    {
        // Clears the directory before the settings are built on it, so files left by an aborted
        // run cannot change the result.
        std::filesystem::remove_all(dir);
        settings = std::make_unique<platform::DesktopSettings>(scene(), dir);
        scene().addSubsystem(*settings);
        inRun();
        game().currentT = 20;
        scene().time().setTimeScale(20);
        runFrames(1);
    }
    ~DesktopPauseTest() override
    {
        // The scene was given the settings by reference, and the settings are destroyed before the
        // base fixture. They have to leave the scene here, or it would keep a dangling reference.
        scene().removeSubsystem(*settings);
        std::filesystem::remove_all(dir);
    }
    // Reads the overlay, not the time scale: a scale of 0 can also come from a panel, which does
    // not count as paused.
    bool paused() const { return overlay.activeSelf(); }
};

TEST_F(DesktopPauseTest, TheMenuButtonPausesAndResumes)
{
    inputSystem.input().scriptKey("menu");
    // A scripted key is input, so frames have to run before its effect shows. The focus calls in
    // the next test are checked at once.
    runFrames(2);
    EXPECT_TRUE(paused());
    EXPECT_EQ(scene().time().timeScale(), 0);
    inputSystem.input().scriptKey("menu");
    runFrames(2);
    EXPECT_FALSE(paused());
    EXPECT_EQ(scene().time().timeScale(), 20);
}

TEST_F(DesktopPauseTest, LosingFocusOrMinimisingPausesAndComingBackLeavesItPaused)
{
    scene().applicationFocus(false);
    EXPECT_TRUE(paused());
    EXPECT_EQ(musicDecibels(), platform::Mixer::kSilentDecibels) << "the music follows the pause";
    scene().applicationFocus(true);
    // Gives a delayed resume three frames to show itself.
    runFrames(3);
    EXPECT_TRUE(paused());
    // Resumes by hand so that the minimise starts from a running game; with the overlay still up
    // the last check would prove nothing.
    overlay.get<pauseBt>()->pause();
    scene().applicationPause(true);
    EXPECT_TRUE(paused()) << "minimised";
}

TEST_F(DesktopPauseTest, NothingPausesWithTheOptionOffOrWhileTimeIsAlreadyStopped)
{
    settings->setPauseOnFocusLoss(false);
    scene().applicationFocus(false);
    EXPECT_FALSE(paused());
    EXPECT_EQ(scene().time().timeScale(), 20);

    settings->setPauseOnFocusLoss(true);
    scene().time().setTimeScale(0);  // a panel holds the game
    runFrames(1);
    scene().applicationFocus(false);
    EXPECT_FALSE(paused());
    EXPECT_EQ(scene().time().timeScale(), 0);
}

} // namespace
