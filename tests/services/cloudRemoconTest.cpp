/*
 * Checks how values from remote configuration reach the title screen and the ad manager. Each test
 * may write a file of kept values, then launch() builds the configuration service over that folder
 * and adds the component, which applies the values at once. The badge, the update notice and the
 * component's fields show the outcome. Since the component keeps a static instance, tests that
 * launch more than once clear it and take the old service out of the world between launches.
 */
#include "platform/services/LocalRemoteConfig.hpp"
#include "platform/ui/LocalizedText.hpp"
#include "platform/ui/Text.hpp"
#include "services/AdManager.hpp"
#include "services/cloudRemocon.hpp"
#include "support/TempDir.hpp"
#include "support/TestWorld.hpp"

#include <filesystem>
#include <fstream>
#include <memory>

using namespace platform;

namespace {

class cloudRemoconTest : public testing_support::WorldTest {
protected:
    std::filesystem::path folder = testing_support::tempDir("veskelin-cloud-remocon");
    // Owned by the fixture while the world holds only a registration, so a test must remove the
    // old service from the world before another launch() replaces and destroys it.
    std::unique_ptr<LocalRemoteConfig> remote;
    SceneObject& canvas = world.createObject("Canvas");
    SceneObject& title = world.createObject("title", &canvas);
    SceneObject& badge = world.createObject("ratemeTitle", &title);
    SceneObject& notice = world.createObject("updatenewv", &title);
    LocalizedText* noticeText = nullptr;

    cloudRemoconTest()
    {
        // Cleared before use as well as afterwards, so that a file left by an interrupted run
        // can't pass for kept values.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        badge.setActive(false);
        notice.setActive(false);
        SceneObject& label = world.createObject("label", &notice);
        label.add<Text>();
        noticeText = &label.add<LocalizedText>();
    }
    ~cloudRemoconTest() override { std::filesystem::remove_all(folder); }

    // Values as activated at an earlier launch (kept in the data folder).
    void keptFromEarlierLaunch(const std::string& json)
    {
        // Must be written before launch(), because the values are applied as the component is
        // added. The stream is a temporary, so the file is complete and closed when this line
        // ends.
        std::ofstream(folder / "remoteconfig.json") << json;
    }

    cloudRemocon& launch()
    {
        remote = std::make_unique<LocalRemoteConfig>(world, "", folder);
        world.addSubsystem(*remote);
        world.services().remoteConfig = remote.get();
        return world.createObject("cloudRemocon").add<cloudRemocon>();
    }
};

TEST(cloudRemoconVersion, TheVersionCodeIsTheVersionTextWithoutDots)
{
    EXPECT_EQ(cloudRemocon::versionCode("1.2.5"), 125);
    // The dots go and the rest is read as one number, so "010" loses its leading zero and becomes
    // 10.
    EXPECT_EQ(cloudRemocon::versionCode("0.1.0"), 10);
    EXPECT_EQ(cloudRemocon::versionCode("12"), 12);
}

TEST_F(cloudRemoconTest, AFirstLaunchWithoutNetworkShowsTheBadgeAndNoUpdatePrompt)
{
    cloudRemocon& remocon = launch();
    EXPECT_TRUE(remocon.frcCheck);
    EXPECT_EQ(remocon.intersAd.get(), 2);
    EXPECT_EQ(remocon.intersAdAprN.get(), 3);
    EXPECT_FALSE(remocon.luckluck.get());
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_FALSE(notice.activeSelf()) << "the default update code is the application's own";
    EXPECT_EQ(cloudRemocon::instance(), &remocon);
}

TEST_F(cloudRemoconTest, TheBadgeNeedsTheRemoteSwitchAndAPlayerWhoHasNotReviewed)
{
    struct Case {
        const char* kept;
        int reqreviw;
        bool shown;
    };
    const Case cases[] = {{R"({"titleRateme": true})", 0, true},
                          {R"({"titleRateme": true})", 1, false},
                          {R"({"titleRateme": false})", 0, false},
                          {R"({"titleRateme": false})", 1, false}};
    for (const Case& c : cases) {
        keptFromEarlierLaunch(c.kept);
        world.store().setInt("reqreviw", c.reqreviw);
        // Switched on before each launch, so that a hidden badge is the component's doing and not
        // the starting state.
        badge.setActive(true);
        cloudRemocon& remocon = launch();
        EXPECT_EQ(badge.activeSelf(), c.shown) << c.kept << " reqreviw " << c.reqreviw;
        // Without this the next component would be taken for a second instance and removed, as
        // ASecondInstanceDoesItsWorkAndIsRemoved shows.
        cloudRemocon::_instance = {};
        world.destroy(remocon.object());
        frames();
        world.removeSubsystem(*remote);
    }
}

TEST_F(cloudRemoconTest, ANewerRemoteVersionShowsTheUpdatePrompt)
{
    const long long own = cloudRemocon::versionCode(VESKELIN_VERSION);
    // One below, equal and one above: only a strictly higher code brings up the notice, so a
    // player on the current version is not asked to update.
    for (const long long remoteCode : {own - 1, own, own + 1}) {
        keptFromEarlierLaunch("{\"updatCheck\": " + std::to_string(remoteCode) + "}");
        notice.setActive(false);
        // Emptied so that a key set in an earlier pass can't satisfy this one.
        noticeText->key = "";
        cloudRemocon& remocon = launch();
        EXPECT_EQ(remocon.updatCheck, remoteCode);
        EXPECT_EQ(notice.activeSelf(), remoteCode > own) << remoteCode;
        EXPECT_EQ(noticeText->key, remoteCode > own ? "^fcmUpdate_shot" : "") << remoteCode;
        cloudRemocon::_instance = {};
        world.destroy(remocon.object());
        frames();
        world.removeSubsystem(*remote);
    }
}

TEST_F(cloudRemoconTest, RemoteValuesOutOfRangeKeepTheirDefaults)
{
    const long long own = cloudRemocon::versionCode(VESKELIN_VERSION);
    // 2^32 + 10 would wrap to 10 in the 32-bit field; -1 restarts and a text are no counts.
    keptFromEarlierLaunch(R"({"updatCheck": 4294967306, "intersAd": -1, "intersAdAprN": 1001, "titleRateme": 3})");
    cloudRemocon& remocon = launch();
    // Each refused value leaves its own field at the default: the update code stays the
    // application's own, so no prompt appears. 1001 is too large for intersAdAprN, and the number
    // 3 is not accepted as a switch for titleRateme.
    EXPECT_EQ(remocon.updatCheck, own);
    EXPECT_EQ(remocon.intersAd.get(), 2);
    EXPECT_EQ(remocon.intersAdAprN.get(), 3);
    EXPECT_TRUE(remocon.titleRateme);
}

TEST_F(cloudRemoconTest, ASecondInstanceDoesItsWorkAndIsRemoved)
{
    cloudRemocon& first = launch();
    cloudRemocon& second = world.createObject("cloudRemocon").add<cloudRemocon>();
    // The duplicate is removed only by the next frame, so its work can still be checked here;
    // afterwards the first instance is the one left.
    EXPECT_TRUE(second.frcCheck) << "it still sets up its title";
    frames();
    EXPECT_EQ(cloudRemocon::instance(), &first);
    EXPECT_EQ(world.findFirst<cloudRemocon>(), &first);
}

TEST_F(cloudRemoconTest, TheAdManagerTakesItsFirstOfferDelayFromTheRemoteValue)
{
    keptFromEarlierLaunch(R"({"intersAdAprN": 7})");
    // The component must be there before the manager, which picks up the value while setting up in
    // the frame below and keeps it in videok.
    launch();
    auto& manager = world.createObject("Admanager").add<AdManager>();
    frames();
    EXPECT_EQ(manager.videok, 7);
}

} // namespace
