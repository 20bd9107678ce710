// The back key's state table row by row, then the return to the title and the
// final ending.

#include "ui/MenuFixture.hpp"

#include "platform/anim/Animator.hpp"

#include <gtest/gtest.h>

using BackState = esc_vesk::BackState;
using menu_test::MenuTest;

namespace {

// Drives the back key through the menu fixture and checks which state it finds and what a press
// then does. Each table row pairs an arrangement with the expected state and a check of the
// result, and one parameterised test runs them all. The single tests after the table follow longer
// paths, where the first press opens the `aySure` question and the second acts on it. Whether that
// second press quits or returns to the title depends on the title being shown and on the `ending`
// flag.
struct BackRow {
    const char* name;
    void (*arrange)(MenuTest&);
    BackState state;
    void (*check)(MenuTest&);
};

void onTitle(MenuTest&) {}

// Two states hold at once here, a paused run and an open panel tagged `UIs`. The row expects
// `Panel`, so the order in which the states are tested matters.
void panelOverPause(MenuTest& t)
{
    t.inRun();
    t.at("pauseBts/pause").get<pauseBt>()->pause();
    t.make("settings", &t.ui()).setTag("UIs");
}

// The close button sits on the child `stfBg` with `parent` set, so using it closes `story_full`
// above it and not just the background.
void storyOpen(MenuTest& t)
{
    auto& story = t.make("story_full", &t.ui());
    t.make("stfBg", &story).add<buttonX>().parent = true;
}

void paused(MenuTest& t)
{
    t.inRun();
    t.at("pauseBts/pause").get<pauseBt>()->pause();
}

// The list counts as open outside the title because `inRun` comes first. The `isgo` child is the
// preview, which must be removed from the scene and not merely hidden with the list.
void characterListOutsideTitle(MenuTest& t)
{
    t.inRun();
    auto& list = t.make("miniminiScroll View", &t.ui());
    t.make("isgo", &list);
}

void sureOnTitle(MenuTest& t) { t.sure.setActive(true); }

// Differs from `sureInRun` by the `ending` flag alone. That flag turns the confirmed press from a
// return to the title into a quit.
void sureInEnding(MenuTest& t)
{
    t.inRun();
    t.sure.setActive(true);
    t.back->ending = true;
}

void sureInRun(MenuTest& t)
{
    t.inRun();
    t.sure.setActive(true);
}

// The checks are lambdas without captures, since the row stores plain function pointers. Whatever
// they need has to be reached through the fixture passed to them.
const BackRow backRows[] = {
    {"PanelOverThePausedGameClosesFirst", panelOverPause, BackState::Panel,
     [](MenuTest& t) {
         EXPECT_FALSE(t.at("Canvas/settings").activeSelf());
         EXPECT_TRUE(t.overlay.activeSelf()) << "still paused";
         EXPECT_EQ(t.scene().time().timeScale(), 0);
     }},
    {"StoryClosesThroughItsBackground", storyOpen, BackState::Story,
     [](MenuTest& t) {
         EXPECT_FALSE(t.at("Canvas/story_full").activeSelf());
         EXPECT_FALSE(t.sure.activeSelf());
     }},
    {"PausedRunResumes", paused, BackState::Paused,
     [](MenuTest& t) {
         EXPECT_FALSE(t.overlay.activeSelf());
         EXPECT_EQ(t.scene().time().timeScale(), 20);
         EXPECT_EQ(t.musicDecibels(), 0);
     }},
    {"CharacterListOutsideTheTitleClosesAndDropsThePreview", characterListOutsideTitle, BackState::CharacterList,
     [](MenuTest& t) {
         EXPECT_FALSE(t.at("Canvas/miniminiScroll View").activeSelf());
         EXPECT_EQ(t.scene().findPath("Canvas/miniminiScroll View/isgo"), nullptr);
     }},
    {"NothingOpenAsksAndSaves", onTitle, BackState::Nothing,
     [](MenuTest& t) {
         EXPECT_TRUE(t.sure.activeSelf());
         EXPECT_EQ(t.scene().store().getInt("flowerN"), 17);
         EXPECT_FALSE(t.quitting());
     }},
    {"SureOnTheTitleQuits", sureOnTitle, BackState::SureToQuit, [](MenuTest& t) { EXPECT_TRUE(t.quitting()); }},
    {"SureDuringTheEndingQuits", sureInEnding, BackState::SureToQuit, [](MenuTest& t) { EXPECT_TRUE(t.quitting()); }},
    {"SureDuringARunGoesBackToTheTitle", sureInRun, BackState::SureToTitle,
     [](MenuTest& t) {
         EXPECT_TRUE(t.title.activeSelf());
         EXPECT_FALSE(t.sure.activeSelf());
         EXPECT_FALSE(t.quitting());
     }},
};

class BackKeyTable : public MenuTest, public ::testing::WithParamInterface<BackRow> {};

// The state is read before the press because the press changes it. A wrong state and a wrong
// action thus fail as separate expectations.
TEST_P(BackKeyTable, OnePressDoesWhatTheFirstHoldingStateSays)
{
    const BackRow& row = GetParam();
    // Set for all rows, but checked in `NothingOpenAsksAndSaves`: 17 must be in the store once the
    // question is open, before anyone confirms.
    game().flowerN = 17;
    row.arrange(*this);
    runFrames(1);
    EXPECT_EQ(back->backState(), row.state);
    pressBack();
    runFrames(1);
    row.check(*this);
}

INSTANTIATE_TEST_SUITE_P(Rows, BackKeyTable, ::testing::ValuesIn(backRows),
                         [](const ::testing::TestParamInfo<BackRow>& row) { return std::string(row.param.name); });

// A different key goes through the same input system, and the quit question must stay hidden.
TEST_F(MenuTest, TheMenuKeyPausesAndLeavesTheBackKeyAlone)
{
    inputSystem.input().scriptKey("menu");
    runFrames(2);
    EXPECT_FALSE(sure.activeSelf());
}

// The first press must only open the question. The frame after the second one gives the quit
// request time to be seen by `quitting()`.
TEST_F(MenuTest, OnTheTitleTheFirstBackAsksAndTheSecondQuits)
{
    pressBack();
    EXPECT_TRUE(sure.activeSelf());
    EXPECT_FALSE(quitting());
    pressBack();
    runFrames(1);
    EXPECT_TRUE(quitting());
}

// Time must still stand at 0 after the first press, as closing the panel does not resume the game.
// The second press hides the overlay and brings back scale 20 and the music at 0 decibels.
TEST_F(MenuTest, WithAPanelOverThePausedGameTheFirstBackClosesItAndTheSecondResumes)
{
    panelOverPause(*this);
    pressBack();
    EXPECT_EQ(scene().time().timeScale(), 0);
    pressBack();
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_EQ(scene().time().timeScale(), 20);
    EXPECT_EQ(musicDecibels(), 0);
}

// Everything the return should undo is first put into the opposite state: hearts won, result and
// share button shown, the achievements animator off. Otherwise the checks below could pass without
// any reset.
TEST_F(MenuTest, BackTwiceDuringARunResetsTheRunAndShowsTheTitle)
{
    inRun();
    game().heartN = 2;
    // This marks an achievement as pending, which is why the animator disabled below must be
    // running again after the return. The next test leaves the value alone and expects the
    // animator to stay off.
    game().achOk = 1;
    auto& achievements = make("achiev").add<platform::Animator>();
    achievements.setEnabled(false);
    at("Canvas/result").setActive(true);
    at("fieldUi/miniWho").setActive(true);
    at("Canvas/ButtonShare").setActive(true);
    music.get<bgm>()->titlee = false;

    pressBack();
    ASSERT_TRUE(sure.activeSelf());
    pressBack();

    EXPECT_TRUE(title.activeSelf());
    for (const char* hidden : {"Canvas/result", "fieldUi/miniWho", "Canvas/clr", "Canvas/stage", "Canvas/ButtonShare",
                               "pauseBts/pause", "Canvas/aySure"}) {
        EXPECT_FALSE(at(hidden).activeSelf()) << hidden;
    }
    EXPECT_EQ(game().heartN, 0);
    EXPECT_TRUE(at("hearts").children().empty()) << "the heart icons are gone";
    auto& shown = at("score");
    EXPECT_EQ(shown.get<::Score>()->score, 0);
    EXPECT_EQ(shown.get<platform::Text>()->value, "Best Score: 345");
    EXPECT_TRUE(shown.get<platform::Outline>()->enabled()) << "the best keeps its outline";
    EXPECT_EQ(spawner->stt, 0);
    EXPECT_TRUE(achievements.enabled()) << "a pending achievement lights its button";
    EXPECT_EQ(scene().time().timeScale(), 20) << "restt brings the base time scale back";
    EXPECT_FALSE(quitting());
}

TEST_F(MenuTest, TheReturnToTitleLeavesTheAchievementsButtonAloneWithoutANotice)
{
    inRun();
    auto& achievements = make("achiev").add<platform::Animator>();
    achievements.setEnabled(false);
    sure.setActive(true);
    pressBack();
    EXPECT_FALSE(achievements.enabled());
}

// The clip is one second of constant samples, registered with the audio engine before it becomes
// the player's title track. The source must hold that clip after the press, and `titlee` must be
// false again.
TEST_F(MenuTest, TheReturnToTitleStartsTheTitleMusic)
{
    inRun();
    sure.setActive(true);
    bgm& player = *music.get<bgm>();
    platform::Pcm pcm;
    pcm.samples.assign(platform::Pcm::framesFor(1), 0.1f);
    auto clip = std::make_shared<platform::SoundClip>();
    clip->seconds = pcm.seconds();
    clip->clip = audio.engine().addClip("title", std::move(pcm));
    player.title = {"title", clip};
    pressBack();
    EXPECT_EQ(music.get<platform::AudioSource>()->clip.get(), player.title.get());
    EXPECT_FALSE(player.titlee) << "the flag was taken by the track change";
}

// The title is not shown here, yet the second press quits: `ending` overrides the usual way back
// to the title.
TEST_F(MenuTest, AfterTheFinalEndingBackAsksThenQuits)
{
    inRun();
    auto& endings = make("ending", &canvas);
    make("ending1", &endings);
    make("ending2", &endings);
    back->ending = true;
    pressBack();
    EXPECT_TRUE(sure.activeSelf());
    pressBack();
    runFrames(1);
    EXPECT_TRUE(quitting());
}

// The same ending screens without the flag. The confirmed press now takes the normal way back, so
// both screens must be hidden explicitly for the title to be seen without them.
TEST_F(MenuTest, LeavingTheEndingScreensWithoutTheFlagHidesThemAndClearsIt)
{
    inRun();
    auto& endings = make("ending", &canvas);
    auto& first = make("ending1", &endings);
    auto& second = make("ending2", &endings);
    sure.setActive(true);
    pressBack();
    EXPECT_FALSE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    EXPECT_FALSE(back->ending);
    EXPECT_TRUE(title.activeSelf());
}

// Calls `quit()` directly instead of scripting the key, so no frame has to run between the
// question and its confirmation.
TEST_F(MenuTest, FromTheResultScreenTheConfirmedBackHidesItAndShowsTheTitle)
{
    inRun();
    at("Canvas/result").setActive(true);
    back->quit();
    EXPECT_TRUE(sure.activeSelf());
    back->quit();
    EXPECT_FALSE(at("Canvas/result").activeSelf());
    EXPECT_TRUE(title.activeSelf());
}

} // namespace
