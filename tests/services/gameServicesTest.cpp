// Sign-in, leaderboard posts and achievements through the desktop's local
// game-services platform.

#include "core/eventCon.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/services/LocalGameServices.hpp"
#include "platform/ui/UiImage.hpp"
#include "services/GameServiceIds.hpp"
#include "services/_button_leaderBoardNLogin.hpp"
#include "services/bestGsrv_vesk.hpp"
#include "services/gsrvloader.hpp"
#include "support/TestWorld.hpp"

#include <map>
#include <string>

using namespace platform;

namespace {

// The platform is a member of the fixture, so the destructor must unregister it from the world
// before that member is destroyed.
class GameServicesTest : public testing_support::WorldTest {
protected:
    LocalGameServices platformServices{world, {}};
    // Set by the constructor to the component on gameState. Tests write run counts and scores here
    // and read achOk back.
    eventCon* state = nullptr;

    GameServicesTest()
    {
        world.addSubsystem(platformServices);
        world.services().gameServices = &platformServices;
        log().setEcho(false);
        log().clear();
        state = &world.createObject("gameState").add<eventCon>();
    }
    ~GameServicesTest() override { world.removeSubsystem(platformServices); }

    // Run counts and the sign-in outcome must be set before this call, because the frames run here
    // already carry any start-up sign-in through to its answer.
    bestGsrv_vesk& makeStarter()
    {
        auto& starter = world.createObject("starter").add<bestGsrv_vesk>();
        frames();  // the sign-in answers in a later frame
        return starter;
    }

    // The Animator starts disabled, so finding it enabled later proves that the tested code lit
    // it. The achievements test switches it on itself, as it looks for the opposite change.
    Animator& highlight(const char* name)
    {
        auto& animator = world.createObject(name).add<Animator>();
        animator.setEnabled(false);
        return animator;
    }
};

TEST_F(GameServicesTest, ANewPlayerIsSignedInWhenStarterIsMade)
{
    bestGsrv_vesk& starter = makeStarter();
    EXPECT_TRUE(platformServices.isSignedIn());
    EXPECT_TRUE(platformServices.active());
    EXPECT_FALSE(starter.mWaitingForAuth);
    EXPECT_EQ(starter.mStatusText, "Successfully authenticated");
}

TEST_F(GameServicesTest, AfterTwoRunsOnlyTheFirstTwoPostsOnTheTitleSignIn)
{
    state->playTotalCount = 2;
    // A failing sign-in makes an attempt visible: the text would leave "Ready." for
    // "Authentication failed." It also keeps the player signed out between posts, so a later post
    // still has a reason to try.
    platformServices.setSignInSucceeds(false);
    bestGsrv_vesk& starter = makeStarter();
    EXPECT_EQ(starter.mStatusText, "Ready.") << "no sign-in when starter is made";

    world.createObject("title");
    for (int post = 1; post <= 3; ++post) {
        starter.reggsrv("bscore");
        frames();
        // Posts 1, 2 and 3 must leave regck at 1, 2 and 2, so the third post makes no further
        // attempt.
        EXPECT_EQ(starter.regck, std::min(post, 2));
    }
    EXPECT_EQ(starter.mStatusText, "Authentication failed.");
    EXPECT_TRUE(platformServices.leaderboards().empty());
}

TEST_F(GameServicesTest, PostsGoToTheirLeaderboardsAndLightTheButton)
{
    bestGsrv_vesk& starter = makeStarter();
    Animator& button = highlight("leaderb");
    state->Bscore = 321;
    state->km = 9;
    starter.reggsrv("bscore");
    starter.reggsrv("mara");
    frames();
    // Bscore and km hold different values, so a score sent to the wrong leaderboard would not
    // match this map.
    const std::map<std::string, int> expected{{tamrel::veskelin::leaderboard_runners_high, 321},
                                              {tamrel::veskelin::leaderboard_long_runner, 9}};
    EXPECT_EQ(platformServices.leaderboards(), expected);
    EXPECT_TRUE(button.enabled());
    const auto& lines = log().lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "리더보드등록 최고점수"), lines.end());

    // The earlier posts have lit the button, so it is turned off again. Otherwise the last check
    // would pass without the "leaderb" post doing anything.
    button.setEnabled(false);
    starter.reggsrv("leaderb");  // no leaderboard of that name: only the highlight
    EXPECT_EQ(platformServices.leaderboards(), expected);
    EXPECT_TRUE(button.enabled());
}

TEST_F(GameServicesTest, NgsrvKeepsTheSceneAwayFromThePlatform)
{
    // This object has to exist before the loader gets its first frames, since its presence is what
    // must hold back the sign-in.
    world.createObject("ngsrv");
    world.createObject("loader").add<gsrvloader>();
    frames();
    // Checked before the starter exists, so a sign-in found here could only come from the loader.
    // The empty leaderboards at the end cover the starter.
    EXPECT_FALSE(platformServices.isSignedIn());
    bestGsrv_vesk& starter = world.createObject("starter").add<bestGsrv_vesk>();
    frames();
    state->Bscore = 5;
    starter.reggsrv("bscore");
    frames();
    EXPECT_TRUE(platformServices.leaderboards().empty());
}

TEST_F(GameServicesTest, AchievementsUnlockOnlyWhileSignedIn)
{
    platformServices.setSignInSucceeds(false);
    bestGsrv_vesk& starter = makeStarter();
    starter.achiever("baby");
    EXPECT_EQ(state->achOk, 0);
    EXPECT_TRUE(platformServices.achievements().empty());

    platformServices.setSignInSucceeds(true);
    // No frame runs between this call and the checks below, so the test counts on the platform
    // being signed in as soon as signIn returns, not when its answer arrives.
    platformServices.signIn({});
    starter.achiever("12stars");
    EXPECT_EQ(platformServices.achievements().at(tamrel::veskelin::achievement_5stars_in_12stages), 100);
    // Cleared so that the 1 expected below can only come from the call with the unknown key. The
    // size check then shows that this key added no achievement.
    state->achOk = 0;
    starter.achiever("unknown");
    EXPECT_EQ(state->achOk, 1) << "a key outside the table still marks achOk";
    EXPECT_EQ(platformServices.achievements().size(), 1u);
}

TEST_F(GameServicesTest, TheAchievementsButtonSignsInFirstAndThenOpensTheScreen)
{
    platformServices.setSignInSucceeds(false);
    makeStarter();
    // Switched only after makeStarter has run its frames, so the player is still signed out at the
    // first press and the button's own sign-in can succeed.
    platformServices.setSignInSucceeds(true);
    // This value tells the two paths apart: it stays 1 when the screen opens after a sign-in, and
    // drops to 0 when the press finds the player already signed in.
    state->achOk = 1;
    Animator& glow = highlight("achiev");
    glow.setEnabled(true);
    auto& button = world.createObject("achievements", &glow.object()).add<_button_leaderBoardNLogin>();
    button.object().add<UiImage>();
    button._paused.name = "pressed";

    button.onPointerDown();
    EXPECT_EQ(button.object().get<UiImage>()->sprite().name, "pressed");
    button.onPointerUp();
    EXPECT_FALSE(glow.enabled()) << "the highlight goes off";
    EXPECT_EQ(world.find(LocalGameServices::screenName), nullptr) << "not before the sign-in answers";
    frames();
    EXPECT_NE(world.find(LocalGameServices::screenName), nullptr);
    EXPECT_EQ(state->achOk, 1) << "opened after a sign-in, achOk stays";

    button.onPointerUp();  // signed in now
    EXPECT_EQ(state->achOk, 0);
}

} // namespace

namespace {

// A scene whose sign-in checker comes before the game state in its file: the
// check must still see the runs saved by earlier launches.
class SignInOrderTest : public testing_support::WorldTest {
protected:
    LocalGameServices platformServices{world, {}};

    // No eventCon is made here, unlike in the fixture above, because the order in which it is
    // created is what the test is about.
    SignInOrderTest()
    {
        world.addSubsystem(platformServices);
        world.services().gameServices = &platformServices;
        log().setEcho(false);
    }
    ~SignInOrderTest() override { world.removeSubsystem(platformServices); }

    // The main scene's order: "starter" is created before "eventCon".
    void launchStarterFirst()
    {
        world.beginSceneBuild("veskelin");
        world.createObject("starter").add<bestGsrv_vesk>();
        world.createObject("gameState").add<eventCon>();
        world.finishSceneBuild();
        // These frames give a wrongly started sign-in time to answer; without them the signed-out
        // check could pass too early.
        frames(2);
    }
};

TEST_F(SignInOrderTest, ASignedOutPlayerWithTwoRunsStaysSignedOutThoughTheCheckComesFirst)
{
    // The count must be in the store before the launch, where eventCon picks it up as
    // playTotalCount. Sign-in is not set to fail, so an attempt would show as a signed-in player.
    world.store().setInt("PSTCount", 2);
    launchStarterFirst();
    EXPECT_FALSE(platformServices.isSignedIn());
    ASSERT_NE(eventCon::instance(), nullptr);
    EXPECT_EQ(eventCon::instance()->playTotalCount, 2);
}

} // namespace
