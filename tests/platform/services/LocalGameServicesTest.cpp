/*
 * Drives LocalGameServices through a test world and checks its answers, its saved profile and the
 * screens it builds. Callbacks made by record() gather in answers; the tests that wait for them
 * add the provider to the world as a subsystem and run frames(), while the profile itself can be
 * read right after a call. The screen tests find the open screen by LocalGameServices::screenName
 * and read its Text children. The closing test also needs InputSystem and UiSystem, which carry
 * the scripted taps to the screen.
 */
#include "platform/input/InputSystem.hpp"
#include "platform/services/LocalGameServices.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "support/TempDir.hpp"
#include "support/TestWorld.hpp"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace platform;

namespace {

class LocalGameServicesTest : public testing_support::WorldTest {
protected:
    std::filesystem::path folder = testing_support::tempDir("veskelin-game-services");
    std::vector<bool> answers;

    LocalGameServicesTest()
    {
        // Clears what an aborted run may have left, since an old profile or catalogue would change
        // what the tests read.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~LocalGameServicesTest() override { std::filesystem::remove_all(folder); }

    // Each callback appends its result, so the vector shows both how many answers came and in
    // which order. The callback holds this and must not run after the fixture is gone.
    GameServices::Done record()
    {
        return [this](bool ok) { answers.push_back(ok); };
    }
};

TEST_F(LocalGameServicesTest, AnswersComeInALaterFrameNeverInsideTheCall)
{
    LocalGameServices services(world, {});
    world.addSubsystem(services);
    services.signIn(record());
    // Checked before frames(), so an answer given inside signIn() would already show here.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(services.isSignedIn()) << "the profile is signed in at once; only the answer waits";
    frames();
    EXPECT_EQ(answers, std::vector<bool>{true});
    world.removeSubsystem(services);
}

TEST_F(LocalGameServicesTest, ReportsWhileSignedOutFailAndTheBestValueIsKept)
{
    LocalGameServices services(world, {});
    world.addSubsystem(services);
    // Nobody has signed in yet, so this report is refused; the refused sign-in below supplies the
    // second false. One frames() call delivers both answers.
    services.reportScore(40, "runners_high", record());
    services.setSignInSucceeds(false);
    services.signIn(record());
    frames();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_TRUE(services.leaderboards().empty());

    services.setSignInSucceeds(true);
    // An empty callback is accepted where no answer is wanted. No frame runs from here on, so the
    // checks below also show that reports reach the profile within the call.
    services.signIn({});
    services.reportScore(40, "runners_high", {});
    services.reportScore(25, "runners_high", {});
    services.reportProgress("baby_runner", 100, {});
    EXPECT_EQ(services.leaderboards().at("runners_high"), 40) << "a lower score does not replace the best";
    EXPECT_EQ(services.achievements().at("baby_runner"), 100);
    world.removeSubsystem(services);
}

TEST_F(LocalGameServicesTest, TheProfileInTheDataFolderOutlivesTheProvider)
{
    {
        // The inner scope destroys this provider before the next is built, so the folder is the
        // one thing that links them. The second never calls signIn() and still has to be signed in
        // with the score of 120.
        LocalGameServices first(world, folder);
        first.signIn({});
        first.reportScore(120, "long_runner", {});
    }
    LocalGameServices later(world, folder);
    EXPECT_TRUE(later.isSignedIn());
    EXPECT_EQ(later.leaderboards().at("long_runner"), 120);
}

TEST_F(LocalGameServicesTest, AScreenListsWhatWasPostedAndClosesBesideThePanelOrByItsButton)
{
    // The UI system is built on the input system, so input is declared first and destroyed last.
    InputSystem input{world};
    UiSystem ui{world, input};
    world.addSubsystem(input);
    world.addSubsystem(ui);
    LocalGameServices services(world, {});
    services.signIn({});
    services.reportScore(77, "runners_high", {});
    services.showLeaderboards();
    // The screen must exist as soon as showLeaderboards() returns; no frame has run yet.
    SceneObject* screen = world.find(LocalGameServices::screenName);
    ASSERT_NE(screen, nullptr);
    bool listed = false;
    // A substring match keeps this check free of the row's layout, which the catalogue test
    // compares in full.
    for (Text* text : screen->getAllInChildren<Text>()) listed |= text->text().find("77") != std::string::npos;
    EXPECT_TRUE(listed);

    services.showAchievements();
    frames();
    int screens = 0;
    // Two screens were opened without closing the first, so a count of 2 here would mean that they
    // pile up.
    for (SceneObject* o : world.allObjects()) screens += o->name() == LocalGameServices::screenName ? 1 : 0;
    EXPECT_EQ(screens, 1) << "a second screen replaces the first";

    input.input().scriptTap({640, 360});
    frames(3);
    EXPECT_NE(world.find(LocalGameServices::screenName), nullptr) << "a press on the panel keeps it";
    input.input().scriptTap({40, 40});
    frames(3);
    EXPECT_EQ(world.find(LocalGameServices::screenName), nullptr) << "a press beside the panel closes it";
    // The tap beside the panel closed the last screen, so another is opened to try the button.
    services.showAchievements();
    frames();
    input.input().scriptTap({640, 626}); // the close button
    frames(3);
    EXPECT_EQ(world.find(LocalGameServices::screenName), nullptr);
    world.removeSubsystem(ui);
    world.removeSubsystem(input);
}

// The texts of the open screen, top to bottom as they were made.
std::vector<std::string> screenTexts(World& world)
{
    std::vector<std::string> out;
    SceneObject* screen = world.find(LocalGameServices::screenName);
    // With no screen open the list is empty, so a comparison fails with a readable difference
    // instead of following a null pointer.
    if (!screen) return out;
    for (Text* text : screen->getAllInChildren<Text>()) {
        if (!text->text().empty()) out.push_back(text->text());
    }
    return out;
}

TEST_F(LocalGameServicesTest, ScreensListTheWholeCatalogueWithRankDateAndState)
{
    // The temporary stream closes at the end of this statement, so the whole catalogue is on disk
    // before it is loaded.
    std::ofstream(folder / "catalogue.json") << R"({"leaderboards": ["runners_high", "long_runner"],
                                                  "achievements": ["baby_runner", "teen_runner", "happy_runner"]})";
    LocalGameServices services(world, {});
    services.loadCatalogue(folder / "catalogue.json");
    services.signIn({});
    services.reportScore(77, "runners_high", {});
    // Together the three achievements cover each state: 100 reads as Unlocked, 40 as 40%, and
    // happy_runner, which is never reported, as Locked.
    services.reportProgress("baby_runner", 100, {});
    services.reportProgress("teen_runner", 40, {});

    services.showLeaderboards();
    char day[16];
    const std::time_t now = std::time(nullptr);
    // The date takes ten characters and a terminating null, which fits the 16 bytes.
    std::strftime(day, sizeof day, "%Y-%m-%d", std::localtime(&now));
    EXPECT_EQ(screenTexts(world), (std::vector<std::string>{"Leaderboards", "runners_high", "77", "1.  You   " + std::string(day),
                                                           "long_runner", "No score posted yet", "Close"}));

    services.showAchievements();
    // The leaderboard screen was still open, so a frame runs before the lookup by name, which both
    // screens share.
    frames();
    EXPECT_EQ(screenTexts(world), (std::vector<std::string>{"Achievements", "baby_runner", "Unlocked", "teen_runner", "40%",
                                                           "happy_runner", "Locked", "Close"}));
}

TEST_F(LocalGameServicesTest, AMissingCatalogueListsWhatWasPosted)
{
    LocalGameServices services(world, {});
    services.loadCatalogue(folder / "none.json");
    services.signIn({});
    services.reportProgress("baby_runner", 20, {});
    services.showAchievements();
    // With no catalogue to name other achievements, the posted one is the whole list.
    EXPECT_EQ(screenTexts(world), (std::vector<std::string>{"Achievements", "baby_runner", "20%", "Close"}));
}

} // namespace
